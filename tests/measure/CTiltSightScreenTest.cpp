#include "measure/CTiltSightScreen.h"

#include "MeasureTestSupport.h"
#include "platform/gdi/CDC.h"
#include "platform/sensor/Accelerometer.h"
#include "platform/sensor/SensorReads.h"
#include "settings/CSettingsStore.h"
#include "tests/helpers/FakeAccelerometer.h"
#include "tests/helpers/RunPaths.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

constexpr int kWidth = 240;
constexpr int kHeight = 320;
const TiltSightLook kHandheld {};

// Every line one paint of the screen traces.
std::string DrawnTrace(const CTiltSightScreen& screen, const TiltSightLook& look = kHandheld)
{
    CDC dc;
    screen.Draw(dc, look, kWidth, kHeight);
    std::string all;
    for (const std::string& line : dc.Trace())
        all += line + "\n";
    return all;
}

// The tilt sight over a fake accelerometer, 20 m from the object, its sounds logged.
class TiltSightScreenTest : public testing::Test {
protected:
    TiltSightScreenTest()
        : m_sensor(m_iio.Path())
    {
        SetIioRoot(m_iio.Path().string());
        MountainSettings settings;
        settings.MountainMethod = KnownLength::Distance;
        settings.MountainDistance = 20.0;
        settings.UnitDistance = LengthUnit::Metre;
        settings.UnitResult = LengthUnit::Metre;
        CSettingsStore().SaveMountainSettings(settings);
        m_sensor.Tilt(30.0);
        std::string error;
        EXPECT_TRUE(m_screen.Open(error)) << error;
    }
    ~TiltSightScreenTest() override
    {
        SetSensorReadFault({});
        SetIioRoot(Accelerometer::kDefaultScanRoot);
    }

    // Polls until the reading is steady, as the timer would.
    void Settle()
    {
        for (int poll = 0; poll < 20; ++poll)
            m_screen.OnPoll();
    }

    std::string Drawn(const TiltSightLook& look = kHandheld) const { return DrawnTrace(m_screen, look); }

    TemporaryRegistry m_registry;
    TempDirectory m_iio;
    FakeAccelerometer m_sensor;
    SoundLog m_sounds;
    int m_nSaveFailures { 0 };
    CTiltSightScreen m_screen { [this] { ++m_nSaveFailures; } };
};

TEST_F(TiltSightScreenTest, ATapWhileSteadyLocksAtOnce)
{
    Settle();
    m_screen.OnLock();
    EXPECT_THAT(Drawn(), HasSubstr("\"Top: 30.00\\\"\""));
    EXPECT_THAT(m_sounds.Lines(), testing::ElementsAre("right.wav 0x20000"));
}

// A tap just after a swing waits, saying so, and locks the new angle once it is steady.
TEST_F(TiltSightScreenTest, ATapJustAfterASwingLocksTheNewAngle)
{
    Settle();
    m_screen.OnLock();
    m_sensor.Tilt(-10.0);
    m_screen.OnLock();
    EXPECT_THAT(Drawn(), HasSubstr("Hold still..."));
    EXPECT_THAT(Drawn(), HasSubstr("\"Foot: --\""));
    Settle();
    const std::string drawn = Drawn();
    EXPECT_THAT(drawn, HasSubstr("\"Distance(20.00meter)\""));
    EXPECT_THAT(drawn, HasSubstr("\"->Height(15.07meter)\""));
    EXPECT_THAT(drawn, Not(HasSubstr("Hold still...")));
    EXPECT_THAT(m_sounds.Lines(), testing::ElementsAre("right.wav 0x20000", "End.wav 0x1"));
}

TEST_F(TiltSightScreenTest, UndoTakesBackAWaitingLockBeforeALockedAngle)
{
    Settle();
    m_screen.OnLock();
    m_sensor.Tilt(-10.0);
    m_screen.OnLock();
    m_screen.OnUndo();
    Settle();
    const std::string drawn = Drawn();
    EXPECT_THAT(drawn, HasSubstr("\"Top: 30.00\\\"\""));
    EXPECT_THAT(drawn, HasSubstr("\"Foot: --\""));
    m_screen.OnUndo();
    EXPECT_THAT(Drawn(), HasSubstr("\"Top: --\""));
    EXPECT_THAT(m_sounds.Lines(), testing::ElementsAre("right.wav 0x20000", "wrong.wav 0x20000", "wrong.wav 0x20000"));
}

// Where the drawn text "LABEL" lies in a trace: its rectangle's top left, nudged inside.
CPoint InsideLabel(const std::string& trace, const std::string& label)
{
    const auto end = trace.find(" \"" + label + "\"");
    const auto start = trace.rfind("text ", end);
    if (end == std::string::npos || start == std::string::npos)
        return { -1, -1 };
    int left = 0;
    int top = 0;
    std::sscanf(trace.c_str() + start, "text %d %d", &left, &top);
    return { left + 1, top + 1 };
}

// The drawn Undo, where a finger works the screen, does what button 2 does.
TEST_F(TiltSightScreenTest, TheDrawnUndoIsButtonTwo)
{
    const TiltSightLook finger { true, 0.1889 };
    Settle();
    m_screen.OnTap({ 10, 10 }, finger, kWidth, kHeight);
    EXPECT_THAT(Drawn(finger), HasSubstr("\"Top: 30.00\\\"\""));
    EXPECT_THAT(Drawn(), Not(HasSubstr("\"Undo\"")));
    m_screen.OnTap(InsideLabel(Drawn(finger), "Undo"), finger, kWidth, kHeight);
    EXPECT_THAT(Drawn(finger), HasSubstr("\"Top: --\""));
    EXPECT_THAT(m_sounds.Lines(), testing::ElementsAre("right.wav 0x20000", "wrong.wav 0x20000"));
}

// Polls that show nothing new ask for no paint: a steady reading costs no repaints.
TEST_F(TiltSightScreenTest, OnlyAVisibleChangeAsksForAPaint)
{
    Settle();
    EXPECT_FALSE(m_screen.OnPoll());
    m_sensor.Tilt(30.001);
    EXPECT_FALSE(m_screen.OnPoll());
    m_sensor.Tilt(31.0);
    EXPECT_TRUE(m_screen.OnPoll());
}

// While iio-sensor-proxy streams the sensor for the screen's rotation, the kernel answers a
// raw read with EBUSY: the screen says what to do, keeps polling and shows the angle again.
TEST_F(TiltSightScreenTest, ABusySensorIsExplainedAndComesBack)
{
    Settle();
    SetSensorReadFault([](const std::string& path) { return path.ends_with("_raw") ? EBUSY : 0; });
    EXPECT_TRUE(m_screen.OnPoll());
    const std::string busy = Drawn();
    EXPECT_THAT(busy, HasSubstr("automatic rotation"));
    EXPECT_THAT(busy, HasSubstr("(Phosh's quick setting) to free it"));
    EXPECT_THAT(busy, Not(HasSubstr("Device or resource busy")));
    SetSensorReadFault({});
    EXPECT_TRUE(m_screen.OnPoll());
    EXPECT_THAT(Drawn(), HasSubstr("\"Tilt: 30.00\\\"\""));
}

// Before any set-up the screen says where the known length comes from; once the top is
// locked the instruction turns to the foot.
TEST(TiltSightWordingTest, SaysToSetUpFirstAndThenNamesTheFoot)
{
    TemporaryRegistry registry;
    TempDirectory iio;
    const FakeAccelerometer sensor(iio.Path());
    sensor.Tilt(20.0);
    SetIioRoot(iio.Path().string());
    CTiltSightScreen screen([] {});
    std::string error;
    ASSERT_TRUE(screen.Open(error)) << error;
    const auto drawn = [&screen] { return DrawnTrace(screen); };
    EXPECT_THAT(drawn(), HasSubstr("Set up the known length with the tree"));
    EXPECT_THAT(drawn(), HasSubstr("\"Tilt: --\""));
    EXPECT_THAT(drawn(), HasSubstr("top: tap or button 1"));
    for (int poll = 0; poll < 20; ++poll)
        screen.OnPoll();
    screen.OnLock();
    EXPECT_THAT(drawn(), HasSubstr("foot: tap or button 1"));
    EXPECT_THAT(drawn(), Not(HasSubstr("top: tap")));
    SetIioRoot(Accelerometer::kDefaultScanRoot);
}

// Every line of the screen fits the handheld's 240 pixels, wrapped where it must be.
TEST_F(TiltSightScreenTest, EveryLineFitsTheWidth)
{
    m_sensor.Write("in_accel_x_raw", "tilted");
    m_screen.OnPoll();
    CDC dc;
    m_screen.Draw(dc, kHandheld, kWidth, kHeight);
    for (const std::string& line : dc.Trace()) {
        if (!line.starts_with("text "))
            continue;
        const auto quote = line.find('"');
        const std::string text = line.substr(quote + 1, line.size() - quote - 2);
        EXPECT_LE(dc.GetTextWidth(text), kWidth) << line;
    }
    EXPECT_THAT(Drawn(), HasSubstr("'tilted' is not a"));
}

// The result of a known 1000 cm height locked at 22 and -5 degrees, on every width from the
// handheld's 240 pixels up and in both prints: each line fits, and every number keeps its
// sign, decimals, unit and parentheses on one line.
struct ResultWidthCase {
    std::string name;
    int width;
    TiltSightLook look;
};

void PrintTo(const ResultWidthCase& row, std::ostream* out) { *out << row.name; }

class TiltSightResultWidth : public testing::TestWithParam<ResultWidthCase> { };

// The texts of the paint's text lines.
std::vector<std::string> DrawnTexts(const CTiltSightScreen& screen, const TiltSightLook& look, int width, CDC& dc)
{
    screen.Draw(dc, look, width, kHeight * 3);
    std::vector<std::string> texts;
    for (const std::string& line : dc.Trace()) {
        if (line.starts_with("text ")) {
            const auto quote = line.find('"');
            texts.push_back(line.substr(quote + 1, line.size() - quote - 2));
        }
    }
    return texts;
}

TEST_P(TiltSightResultWidth, NoLineBreaksANumber)
{
    TemporaryRegistry registry;
    TempDirectory iio;
    MountainSettings settings;
    settings.MountainMethod = KnownLength::Height;
    settings.MountainHeight = 1000.0;
    CSettingsStore().SaveMountainSettings(settings);
    const FakeAccelerometer sensor(iio.Path());
    sensor.Tilt(22.0);
    SetIioRoot(iio.Path().string());
    CTiltSightScreen screen([] {});
    std::string error;
    ASSERT_TRUE(screen.Open(error)) << error;
    for (const double degrees : { 22.0, -5.0 }) {
        sensor.Tilt(degrees);
        for (int poll = 0; poll < 20; ++poll)
            screen.OnPoll();
        screen.OnLock();
    }
    CDC dc;
    const std::vector<std::string> texts = DrawnTexts(screen, GetParam().look, GetParam().width, dc);
    for (const std::string& text : texts)
        EXPECT_LE(dc.GetTextWidth(text), GetParam().width) << text;
    for (const std::string number : { "(1000.00cm)", "(2034.30cm)", "T=22.00", "B=-5.00" }) {
        EXPECT_TRUE(std::ranges::any_of(
            texts, [&number](const std::string& text) { return text.find(number) != std::string::npos; }))
            << number << " is broken: " << testing::PrintToString(texts);
    }
    SetIioRoot(Accelerometer::kDefaultScanRoot);
}

const TiltSightLook kPinePhoneFinger { true, 2 * 68.0 / 720 };

INSTANTIATE_TEST_SUITE_P(Widths, TiltSightResultWidth,
    testing::Values(ResultWidthCase { "Handheld240", 240, kHandheld },
        ResultWidthCase { "Handheld480", 480, kHandheld }, ResultWidthCase { "Finger240", 240, kPinePhoneFinger },
        ResultWidthCase { "Finger300", 300, kPinePhoneFinger }, ResultWidthCase { "Finger360", 360, kPinePhoneFinger },
        ResultWidthCase { "Finger720", 720, kPinePhoneFinger }),
    [](const testing::TestParamInfo<ResultWidthCase>& info) { return info.param.name; });

}
