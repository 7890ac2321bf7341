#include "measure/CLevelScreen.h"

#include "MeasureTestSupport.h"
#include "platform/gdi/CDC.h"
#include "platform/sensor/Accelerometer.h"
#include "platform/sensor/SensorReads.h"
#include "settings/CSettingsStore.h"
#include "tests/helpers/FakeAccelerometer.h"
#include "tests/helpers/RunPaths.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kWidth = 240;
constexpr int kHeight = 320;
const TiltSightLook kHandheld {};
const CPoint kCalibrate { 200, 300 };
const CPoint kReset { 130, 300 };
const CPoint kElsewhere { 100, 100 };
constexpr const char* kSensor = "fake-accel|accel-display";

// The level over a fake accelerometer with a name and a label, its sounds and events logged.
class LevelScreenTest : public testing::Test {
protected:
    LevelScreenTest()
        : m_sensor(m_iio.Path())
    {
        SetIioRoot(m_iio.Path().string());
        m_sensor.Write("name", "fake-accel\n");
        m_sensor.Write("label", "accel-display\n");
        m_sensor.Lie(0, 0);
    }
    ~LevelScreenTest() override
    {
        SetSensorReadFault({});
        SetIioRoot(Accelerometer::kDefaultScanRoot);
    }

    void Open()
    {
        std::string error;
        ASSERT_TRUE(m_screen.Open(error)) << error;
    }

    // Polls until the reading is steady, as the timer would.
    void Settle()
    {
        for (int poll = 0; poll < 20; ++poll)
            m_screen.OnPoll();
    }

    std::string Drawn(const TiltSightLook& look = kHandheld) const
    {
        CDC dc;
        m_screen.Draw(dc, look, kWidth, kHeight);
        std::string all;
        for (const std::string& line : dc.Trace())
            all += line + "\n";
        return all;
    }

    void Tap(CPoint point) { m_screen.OnTap(point, kHandheld, kWidth, kHeight); }

    TemporaryRegistry m_registry;
    TempDirectory m_iio;
    FakeAccelerometer m_sensor;
    SoundLog m_sounds;
    int m_nSaveFailures { 0 };
    std::vector<CLevelScreen::Event> m_events;
    CLevelScreen m_screen { [this] { ++m_nSaveFailures; },
        [this](CLevelScreen::Event event) { m_events.push_back(event); } };
};

// Arriving sounds once and turns the angles green; staying level sounds no more.
TEST_F(LevelScreenTest, ArrivingAtLevelSoundsOnceAndShowsGreen)
{
    m_sensor.Lie(2.0, 0);
    Open();
    Settle();
    EXPECT_THAT(Drawn(), HasSubstr("000000 \"Tilt x: 2.00\\\"\""));
    m_sensor.Lie(0.04, -0.03);
    Settle();
    Settle();
    EXPECT_THAT(Drawn(), HasSubstr("00a000 \"Tilt x: 0.04\\\"\""));
    EXPECT_EQ(m_sounds.Lines(), std::vector<std::string> { "right.wav 0x20001" });
    EXPECT_EQ(m_events, std::vector { CLevelScreen::Event::Level });
}

// A sensor 0.7 degree off on a level table reads 0.00 once calibrated, and again after a new
// start; Reset forgets it.
TEST_F(LevelScreenTest, TwoPositionCalibrationIsStoredForTheSensorAndResetForgetsIt)
{
    m_sensor.Lie(0.7, 0.7);
    Open();
    Settle();
    Tap(kCalibrate);
    EXPECT_THAT(Drawn(), HasSubstr("Turn it 180 degrees"));
    Tap(kElsewhere);
    Settle();
    EXPECT_THAT(Drawn(), HasSubstr("Tilt x: 0.00\\\""));
    EXPECT_THAT(Drawn(), HasSubstr("Tilt y: 0.00\\\""));
    ASSERT_TRUE(CSettingsStore().LoadLevelZero(kSensor));
    EXPECT_NEAR(CSettingsStore().LoadLevelZero(kSensor)->x, 0.7, 0.01);

    Open();
    Settle();
    EXPECT_THAT(Drawn(), HasSubstr("Tilt x: 0.00\\\""));
    Tap(kReset);
    Settle();
    EXPECT_THAT(Drawn(), HasSubstr("Tilt x: 0.70\\\""));
    EXPECT_FALSE(CSettingsStore().LoadLevelZero(kSensor));
    EXPECT_EQ(m_nSaveFailures, 0);
}

// A second position in another pose is refused, and the calibration asks for it again.
TEST_F(LevelScreenTest, ACalibrationTurnedOntoAnEdgeIsRefused)
{
    Open();
    Settle();
    Tap(kCalibrate);
    m_sensor.Up(0, 1, 0);
    Settle();
    Tap(kElsewhere);
    EXPECT_THAT(Drawn(), HasSubstr("Turn it 180 degrees"));
    EXPECT_THAT(m_sounds.Lines(), testing::Contains("wrong.wav 0x20000"));
    EXPECT_FALSE(CSettingsStore().LoadLevelZero(kSensor));
}

// A hold asked for while the reading moves waits, then holds the steady reading; it stays
// held while the phone moves on, and button 2 releases it.
TEST_F(LevelScreenTest, AHoldWhileMovingWaitsThenHoldsTheSteadyReading)
{
    m_sensor.Lie(1.0, 0);
    Open();
    Settle();
    m_sensor.Lie(2.0, 0);
    m_screen.OnHold();
    EXPECT_THAT(Drawn(), HasSubstr("Hold still..."));
    Settle();
    EXPECT_THAT(Drawn(), HasSubstr("\"Held\""));
    EXPECT_THAT(Drawn(), HasSubstr("Tilt x: 2.00\\\""));
    m_sensor.Lie(4.0, 0);
    Settle();
    EXPECT_THAT(Drawn(), HasSubstr("Tilt x: 2.00\\\""));
    EXPECT_EQ(m_events, std::vector { CLevelScreen::Event::Held });
    m_screen.OnRelease();
    Settle();
    EXPECT_THAT(Drawn(), HasSubstr("Tilt x: 4.00\\\""));
    EXPECT_THAT(Drawn(), Not(HasSubstr("\"Held\"")));
}

// The rotation service streams the device: the screen says what to do, and the level comes back.
TEST_F(LevelScreenTest, ABusySensorIsExplainedAndComesBack)
{
    Open();
    SetSensorReadFault([](const std::string& path) { return path.ends_with("_raw") ? EBUSY : 0; });
    m_screen.OnPoll();
    EXPECT_THAT(Drawn(), HasSubstr("automatic rotation"));
    SetSensorReadFault({});
    Settle();
    EXPECT_THAT(Drawn(), HasSubstr("Tilt x: 0.00\\\""));
}

// The rows of `rect` in which `image` has a dark pixel: the printed height of what is drawn there.
int InkRows(const QImage& image, const CRect& rect)
{
    int rows = 0;
    for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, image.height()); ++y) {
        bool ink = false;
        for (int x = std::max(rect.left, 0); x < std::min(rect.right, image.width()) && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        rows += ink ? 1 : 0;
    }
    return rows;
}

// Where a finger works a phone's panel (0.1889 mm a pixel), the angles' digits are at least
// 8 mm tall, as measured on the paint.
TEST_F(LevelScreenTest, AFingersAnglesAreReadAtArmsLength)
{
    constexpr double kPixelMm = 0.1889;
    m_sensor.Lie(1.5, -0.7);
    Open();
    Settle();
    QImage image(360, 720, QImage::Format_RGB32);
    CDC dc(&image, RGB(255, 255, 255));
    m_screen.Draw(dc, { true, kPixelMm }, image.width(), image.height());
    for (const char* angle : { " \"1.50\\\"\"", " \"-0.70\\\"\"" }) {
        const auto line
            = std::ranges::find_if(dc.Trace(), [angle](const std::string& traced) { return traced.ends_with(angle); });
        ASSERT_NE(line, dc.Trace().end()) << angle;
        CRect rect;
        std::sscanf(line->c_str(), "text %d %d %d %d", &rect.left, &rect.top, &rect.right, &rect.bottom);
        EXPECT_GE(InkRows(image, rect) * kPixelMm, 8.0) << *line;
    }
}

struct EdgeRow {
    const char* name;
    double x, y, z; // the upward reading
    const char* shows;
};

void PrintTo(const EdgeRow& row, std::ostream* out) { *out << row.name; }

class LevelScreenEdges : public LevelScreenTest, public testing::WithParamInterface<EdgeRow> { };

// Stood on any edge, the edge's angle; the tube lies along that edge.
TEST_P(LevelScreenEdges, ShowTheEdgesAngle)
{
    m_sensor.Up(GetParam().x, GetParam().y, GetParam().z);
    Open();
    Settle();
    EXPECT_THAT(Drawn(), HasSubstr(GetParam().shows));
}

double Sin3() { return std::sin(3.0 * std::numbers::pi / 180); }
double Cos3() { return std::cos(3.0 * std::numbers::pi / 180); }

INSTANTIATE_TEST_SUITE_P(Rows, LevelScreenEdges,
    testing::Values(
        EdgeRow { "BottomLeaningBack", Sin3(), Cos3() * std::cos(0.2), Cos3() * std::sin(0.2), "Edge: 3.00\\\"" },
        EdgeRow { "RightLongEdge", -Cos3(), Sin3(), 0, "Edge: 3.00\\\"" },
        EdgeRow { "LeftLongEdge", Cos3(), Sin3(), 0, "Edge: -3.00\\\"" },
        EdgeRow { "FaceDown", 0, 0, -1, "The screen faces down" }),
    [](const testing::TestParamInfo<EdgeRow>& info) { return std::string(info.param.name); });

}
