#include "tests/helpers/FakeAccelerometer.h"
#include "tests/view/SensorRun.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using TiltSightRun = SensorRun;

constexpr const char* kDistanceOf20Metres = "command 32778\ndialog click 1010\ndialog set 1009 20\n"
                                            "dialog select 1015 1\ndialog select 1016 1\ndialog ok\n";

// 20 m * (tan 30 + tan 10) = 15.07 m, with the measurement's sounds. The foot is tapped 50 ms
// after the swing to it: the tap waits for the new angle instead of locking the one on screen.
// A headless run polls only while a script line waits, as the waits after each tap do.
TEST_F(TiltSightRun, ASwingAndATapJustAfterItLockTheNewAngle)
{
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    sensor.Tilt(30.0);
    Start((m_directory.Path() / "iio").string());
    Send(std::string(kDistanceOf20Metres) + "command 32782\ntap 100 100\nwait 1500\n");
    ASSERT_TRUE(WaitForSound("right.wav"));
    sensor.Tilt(-10.0);
    Send("wait 50\ntap 100 100\nwait 1500\n");
    Finish();

    const std::string trace = ReadAll(m_directory.File("trace.txt"));
    EXPECT_NE(trace.find("\"->Height(15.07meter)\""), std::string::npos) << trace;
    EXPECT_NE(trace.find("\"Angle:40.00(T=30.00\\\",B=-10.00\\\")\""), std::string::npos) << trace;
    EXPECT_EQ(ReadAll(m_directory.File("sounds.txt")), "right.wav 0x20000\nEnd.wav 0x1\n");
}

// Once the reading is steady a tap locks at once: the run ends right after it with the top locked.
TEST_F(TiltSightRun, ATapWhileSteadyLocksAtOnce)
{
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    sensor.Tilt(12.0);
    Start((m_directory.Path() / "iio").string());
    Send("command 32782\nwait 1500\ntap 100 100\n");
    Finish();

    EXPECT_NE(ReadAll(m_directory.File("trace.txt")).find("Top: 12.00"), std::string::npos);
    EXPECT_EQ(ReadAll(m_directory.File("sounds.txt")), "right.wav 0x20000\n");
}

struct BrokenSensor {
    const char* name;
    const char* file; // written into the device's folder; none leaves the folder empty
    const char* text;
    const char* says;
};

void PrintTo(const BrokenSensor& row, std::ostream* out) { *out << row.name; }

class TiltSightWithoutASensor : public TiltSightRun, public testing::WithParamInterface<BrokenSensor> { };

// A clear message, the screen shown before stays, nothing is stored and the run ends well.
TEST_P(TiltSightWithoutASensor, SaysWhatItLookedForAndStoresNothing)
{
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    if (GetParam().file) {
        sensor.Tilt(0.0);
        WriteFile(sensor.Device() / GetParam().file, GetParam().text);
    } else {
        std::filesystem::remove_all(sensor.Device());
    }
    Start((m_directory.Path() / "iio").string());
    Send("command 32776\ncommand 32782\ntap 100 100\n");
    Finish();

    const std::string output = m_process.readAllStandardOutput().toStdString();
    EXPECT_NE(output.find("message \"Tilt sight needs an accelerometer"), std::string::npos) << output;
    EXPECT_NE(output.find(GetParam().says), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(m_directory.File("registry.reg")));
    EXPECT_NE(ReadAll(m_directory.File("trace.txt")).find("cm\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Trees, TiltSightWithoutASensor,
    testing::Values(BrokenSensor { "NoDevice", nullptr, "", "no accelerometer under" },
        BrokenSensor { "ZeroScale", "in_accel_scale", "0\n", "the scale is zero" },
        BrokenSensor { "TextScale", "in_accel_scale", "fast\n", "is not a number" },
        BrokenSensor { "FlatMatrix", "in_accel_mount_matrix", "0, 0, 0; 0, 1, 0; 0, 0, 1\n", "flattens" }),
    [](const testing::TestParamInfo<BrokenSensor>& info) { return std::string(info.param.name); });

// The level step's offset is stored like every setting: a save that fails says so and the
// step waits for another try.
TEST_F(TiltSightRun, ALevelThatCannotBeSavedSaysSoAndStaysOnTheStep)
{
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    sensor.Tilt(1.0);
    std::filesystem::create_directory(m_directory.File("registry.reg"));
    Start((m_directory.Path() / "iio").string());
    Send("command 32782\ntap 200 250\nwait 1000\ntap 100 100\nwait 1000\ntap 100 100\n");
    Finish();

    const std::string output = m_process.readAllStandardOutput().toStdString();
    EXPECT_NE(output.find("message \"创建注册表失败\""), std::string::npos) << output;
    EXPECT_NE(ReadAll(m_directory.File("trace.txt")).find("Turn it 180 degrees"), std::string::npos);
}

// A device that vanishes while the screen polls it: the screen says so, and nothing crashes.
TEST_F(TiltSightRun, ADeviceThatVanishesIsSaidOnTheScreen)
{
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    sensor.Tilt(5.0);
    Start((m_directory.Path() / "iio").string());
    Send("command 32782\ntap 100 100\nwait 1000\n");
    ASSERT_TRUE(WaitForSound("right.wav"));
    std::filesystem::remove_all(sensor.Device());
    Send("wait 300\ntap 100 100\n");
    Finish();

    const std::string trace = ReadAll(m_directory.File("trace.txt"));
    EXPECT_NE(trace.find("No reading: "), std::string::npos) << trace;
    EXPECT_NE(trace.find("Top: 5.00"), std::string::npos) << trace;
    EXPECT_EQ(ReadAll(m_directory.File("sounds.txt")), "right.wav 0x20000\nwrong.wav 0x20000\n");
}

}
