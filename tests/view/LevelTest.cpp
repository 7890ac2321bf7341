#include "tests/helpers/FakeAccelerometer.h"
#include "tests/view/SensorRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <thread>

namespace {

using LevelRun = SensorRun;

// The trace holds the paint shown when the run ends.

TEST_F(LevelRun, LyingFlatShowsTheTiltAlongEachAxis)
{
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    sensor.Lie(1.5, -0.7);
    Start((m_directory.Path() / "iio").string());
    Send("command 32784\nwait 1500\n");
    Finish();

    const std::string last = ReadAll(m_directory.File("trace.txt"));
    EXPECT_NE(last.find("\"Tilt x: 1.50\\\"\""), std::string::npos) << last;
    EXPECT_NE(last.find("\"Tilt y: -0.70\\\"\""), std::string::npos) << last;
}

// Stood on its long (right) edge, the edge 3 degrees up towards the viewer's right.
TEST_F(LevelRun, OnItsLongEdgeShowsTheEdgesAngle)
{
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    const double radians = 3.0 * std::numbers::pi / 180;
    sensor.Up(-std::cos(radians), std::sin(radians), 0);
    Start((m_directory.Path() / "iio").string());
    Send("command 32784\nwait 1500\n");
    Finish();

    const std::string last = ReadAll(m_directory.File("trace.txt"));
    EXPECT_NE(last.find("\"Edge: 3.00\\\"\""), std::string::npos) << last;
}

// A tap just after a move waits ("Hold still...", nothing held yet), then holds the steady
// reading, which stays while the phone moves on; the hold's sound comes once.
TEST_F(LevelRun, AHoldWhileMovingWaitsThenHoldsASteadyReading)
{
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    const std::string iio = (m_directory.Path() / "iio").string();
    for (const bool waitForIt : { false, true }) {
        sensor.Lie(1.0, 0.0);
        Start(iio);
        Send("command 32784\nwait 1500\n");
        // The script runs on its own: the move comes once its wait has settled the first reading.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        sensor.Lie(2.25, 0.0);
        Send(waitForIt ? "wait 50\ntap 100 100\nwait 1500\n" : "wait 50\ntap 100 100\n");
        if (waitForIt) {
            ASSERT_TRUE(WaitForSound("right.wav"));
            sensor.Lie(4.0, 0.0);
            Send("wait 1000\n");
        }
        Finish();
        const std::string trace = ReadAll(m_directory.File("trace.txt"));
        EXPECT_EQ(trace.find("\"Hold still...\"") != std::string::npos, !waitForIt) << trace;
        EXPECT_EQ(trace.find("\"Held\"") != std::string::npos, waitForIt) << trace;
    }
    EXPECT_NE(ReadAll(m_directory.File("trace.txt")).find("\"Tilt x: 2.25\\\"\""), std::string::npos);
    EXPECT_EQ(ReadAll(m_directory.File("sounds.txt")), "right.wav 0x20000\n");
}

// The hardware buttons where no finger works the screen: button 1 holds, button 2 releases.
TEST_F(LevelRun, ButtonOneHoldsAndButtonTwoReleases)
{
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    sensor.Lie(1.0, 0.0);
    const std::string iio = (m_directory.Path() / "iio").string();
    for (const bool release : { false, true }) {
        Start(iio);
        Send(std::string("command 32784\nwait 1500\npress 1\nrelease 1\n") + (release ? "press 2\nrelease 2\n" : ""));
        Finish();
        const std::string trace = ReadAll(m_directory.File("trace.txt"));
        EXPECT_EQ(trace.find("\"Held\"") != std::string::npos, !release) << trace;
        EXPECT_NE(trace.find("\"Tilt x: 1.00\\\"\""), std::string::npos) << trace;
    }
}

// Calibrated on a level table with a sensor 0.7 degree off, the next run reads 0.00 there.
TEST_F(LevelRun, TheCalibrationIsKeptForTheNextRun)
{
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    sensor.Lie(0.7, 0.7);
    Start((m_directory.Path() / "iio").string());
    Send("command 32784\nwait 1500\ntap 200 250\nwait 300\ntap 100 100\n");
    Finish();
    Start((m_directory.Path() / "iio").string());
    Send("command 32784\nwait 1500\n");
    Finish();

    const std::string last = ReadAll(m_directory.File("trace.txt"));
    EXPECT_NE(last.find("\"Tilt x: 0.00\\\"\""), std::string::npos) << last;
    EXPECT_NE(last.find("\"Tilt y: 0.00\\\"\""), std::string::npos) << last;
}

TEST_F(LevelRun, WithoutASensorSaysSoAndKeepsTheScreenShownBefore)
{
    Start((m_directory.Path() / "no-iio").string());
    Send("command 32776\ncommand 32784\n");
    Finish();

    const std::string output = m_process.readAllStandardOutput().toStdString();
    EXPECT_NE(output.find("message \"Level needs an accelerometer"), std::string::npos) << output;
    EXPECT_NE(ReadAll(m_directory.File("trace.txt")).find("cm\""), std::string::npos);
}

}
