#include "platform/window/TouchTarget.h"
#include "platform/gdi/DrawnButton.h"
#include "platform/window/DisplaySize.h"
#include "tests/helpers/TouchSize.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A display as the window system reports it: its own pixels, the compositor's scale and the
// millimetres it claims (0 x 0 for none).
struct Display {
    int pixelWidth;
    int pixelHeight;
    int scale;
    double mmWidth;
    double mmHeight;
};

struct TouchCase {
    std::string name;
    std::optional<Display> display; // nullopt: headless, no display at all
    std::optional<double> touchSizeMm; // --touch-size
    int pixels;
};

void PrintTo(const TouchCase& row, std::ostream* stream) { *stream << row.name; }

std::optional<DisplayFacts> Info(const std::optional<Display>& display)
{
    if (!display)
        return std::nullopt;
    const DisplaySizeCheck check
        = CheckReportedSize({ display->pixelWidth, display->pixelHeight, display->pixelWidth / display->scale,
            display->pixelHeight / display->scale, display->mmWidth, display->mmHeight });
    DisplayFacts facts;
    facts.pixelWidth = display->pixelWidth;
    facts.pixelHeight = display->pixelHeight;
    facts.pixelsPerScreenPixel = display->scale;
    facts.reportedPitch = check.pitchMm;
    return facts;
}

class TouchTargetTest : public testing::TestWithParam<TouchCase> { };

TEST_P(TouchTargetTest, GivesPhonesAndTheOverrideFingerSizedControls)
{
    const TouchCase& row = GetParam();
    EXPECT_EQ(TouchTarget::Pixels(Info(row.display), std::nullopt, row.touchSizeMm), row.pixels);
}

constexpr Display kPinePhone { 720, 1440, 2, 68, 136 };
constexpr Display kPinePhoneUnscaled { 720, 1440, 1, 68, 136 };
constexpr Display kDesktop24Inch { 1920, 1080, 1, 531, 299 };
// 4 x 3 panels of a little over and a little under 8 inches (8.02 and 7.90).
constexpr Display kTabletOver8Inches { 800, 600, 1, 163, 122 };
constexpr Display kTabletUnder8Inches { 800, 600, 1, 160.5, 120.4 };
constexpr Display kQuarterMillimetre { 300, 400, 1, 75, 100 };
constexpr Display kNoMillimetres { 720, 1440, 2, 0, 0 };

// 7 mm on the PinePhone at scale 2: 7 / (2 * 0.0944) = 37.06, so 38 pixels.
// The reference pixel is 1/96 inch: 7 mm is 26.46 of them, so 27.
INSTANTIATE_TEST_SUITE_P(Displays, TouchTargetTest,
    testing::Values(TouchCase { "PinePhoneAtScale2", kPinePhone, std::nullopt, 38 },
        TouchCase { "PinePhoneAtScale1", kPinePhoneUnscaled, std::nullopt, 75 },
        TouchCase { "ExactPixelsTakeNoneMore", kQuarterMillimetre, std::nullopt, 28 },
        TouchCase { "DesktopKeepsItsControls", kDesktop24Inch, std::nullopt, 0 },
        TouchCase { "OverEightInchesIsNoPhone", kTabletOver8Inches, std::nullopt, 0 },
        TouchCase { "UnderEightInchesIsAPhone", kTabletUnder8Inches, std::nullopt, 35 },
        TouchCase { "UnknownSizeIsNoPhone", kNoMillimetres, std::nullopt, 0 },
        TouchCase { "HeadlessIsNoPhone", std::nullopt, std::nullopt, 0 },
        TouchCase { "OverrideOnAPhone", kPinePhone, 9.0, 48 }, TouchCase { "ZeroTurnsAPhoneOff", kPinePhone, 0.0, 0 },
        TouchCase { "OverrideOnADesktop", kDesktop24Inch, 9.0, 33 },
        TouchCase { "OverrideWithoutSizeTakesTheReferencePixel", kNoMillimetres, 7.0, 27 },
        TouchCase { "OverrideHeadlessTakesTheReferencePixel", std::nullopt, 7.0, 27 },
        TouchCase { "ZeroHeadlessStaysOff", std::nullopt, 0.0, 0 }),
    [](const testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

// A calibration or Screen Set made on the display outranks its report, and stands in where it
// reports nothing: a PinePhone calibrated to 0.1 mm a pixel is still a phone (6.3 inches), and
// 7 mm is 7 / (2 * 0.1) = 35 pixels; at 0.13 mm it is over 8 inches and no phone.
TEST(TouchTargetCalibrated, TheRecordsPitchDecidesThePhoneAndItsPixels)
{
    EXPECT_EQ(TouchTarget::Pixels(Info(kNoMillimetres), 0.1, std::nullopt), 35);
    EXPECT_EQ(TouchTarget::Pixels(Info(kPinePhone), 0.1, std::nullopt), 35);
    EXPECT_EQ(TouchTarget::Pixels(Info(kPinePhone), 0.13, std::nullopt), 0);
    EXPECT_EQ(TouchTarget::Pixels(std::nullopt, 0.1, std::nullopt), 0);
}

// A standard diagonal chosen for another handheld (Screen Set's 3.7 inches on the PinePhone's
// 5.99: 0.0583 mm a pixel) is no measure of the panel: a finger's 7 mm stay the report's 38
// pixels, and the record still makes it a phone. A record within a tenth of the report (0.1
// against 0.0944) is the panel's own, measured.
TEST(TouchTargetCalibrated, AReportContradictingTheRecordGivesTheMillimetres)
{
    constexpr double kPitchAt3Point7Inches = 0.0583;
    EXPECT_EQ(TouchTarget::Pixels(Info(kPinePhone), kPitchAt3Point7Inches, std::nullopt), 38);
    EXPECT_NEAR(TouchTarget::DevicePixelMm(Info(kPinePhone), kPitchAt3Point7Inches), 2 * 68.0 / 720, 1e-9);
    EXPECT_DOUBLE_EQ(TouchTarget::DevicePixelMm(Info(kPinePhone), 0.1), 0.2);
    EXPECT_DOUBLE_EQ(
        TouchTarget::DevicePixelMm(Info(kNoMillimetres), kPitchAt3Point7Inches), 2 * kPitchAt3Point7Inches);
}

// Worked out once per screen: --touch-size given later applies to the screen followed last,
// and drawn buttons take the same size.
TEST(TouchTargetFollow, TheSizeWorkedOutIsWhatEveryControlAsks)
{
    TouchTarget::Follow(Info(kPinePhone), std::nullopt);
    EXPECT_EQ(TouchTargetPixels(), 38);
    EXPECT_EQ(DrawnButton::Extent(10, 10, TouchTargetPixels()).Width(), 38);
    SetTouchSizeMm(9.0);
    EXPECT_EQ(TouchTargetPixels(), 48);
    SetTouchSizeMm(std::nullopt);
    TouchTarget::Follow(std::nullopt, std::nullopt);
    EXPECT_EQ(TouchTargetPixels(), 0);
    EXPECT_EQ(DrawnButton::Extent(10, 10, TouchTargetPixels()).Width(), 10);
}

}
