/*
 * Runs three tables through the functions that work out a display's real size: CheckReportedSize
 * judges the millimetres a display reports, ParseMillimetreSize reads a size from text, and
 * PixelsOfOutput turns a compositor's report into the panel's pixels and its scale. The first two
 * give an optional result, so their tests compare presence before they compare values. A row's
 * name becomes part of the test's name.
 */
#include "platform/window/DisplaySize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using enum DisplaySizeVerdict;

struct SizeCase {
    // GoogleTest takes only letters, digits and underscores here, and the names must differ within
    // a table.
    std::string name;
    ReportedDisplaySize reported;
    // Density alone can't settle a verdict. A report of 160 x 90 mm for 1920 x 1080 pixels gives a
    // believable 304.8 dpi, but it is the ratio 16:9 written as centimetres, so it is refused.
    DisplaySizeVerdict verdict;
    // Pixels per inch along the diagonal when plausible.
    std::optional<double> dpi;
};

void PrintTo(const SizeCase& row, std::ostream* stream) { *stream << row.name; }

class DisplaySizeTest : public testing::TestWithParam<SizeCase> { };

TEST_P(DisplaySizeTest, BelievesOnlyPlausibleSizes)
{
    const SizeCase& row = GetParam();
    // An assumed density shows against the window system's pixels, not always against those shown.
    // For 360 of its pixels, 91.44 mm is exactly 100 dpi, while the 720 shown pixels would make it
    // 200. Rounding has to be allowed for as well: 1280 pixels at 120 dpi are 270.93 mm, reported
    // as 271.
    const DisplaySizeCheck check = CheckReportedSize(row.reported);
    EXPECT_EQ(check.verdict, row.verdict) << DisplaySizeVerdictName(check.verdict);
    // Stops here on a mismatch, so the pitch below is never read from an empty optional.
    ASSERT_EQ(check.pitchMm.has_value(), row.dpi.has_value());
    if (row.dpi) {
        // The pitch is millimetres per pixel, so 25.4 divided by it gives pixels per inch. For 720
        // x 1440 pixels on 68 x 136 mm the pitch is about 0.0944 mm, which gives 268.9. The
        // diagonal is the same when the picture is turned, so the landscape row expects the same
        // number.
        EXPECT_NEAR(25.4 / *check.pitchMm, *row.dpi, 0.1);
    }
}

// Pixels as shown, pixels of the window system's geometry, then the millimetres reported.
INSTANTIATE_TEST_SUITE_P(Displays, DisplaySizeTest,
    testing::Values(SizeCase { "ZeroMillimetres", { 1920, 1080, 1920, 1080, 0, 0 }, NotReported, std::nullopt },
        SizeCase { "OneSideZero", { 1920, 1080, 1920, 1080, 530, 0 }, NotReported, std::nullopt },
        SizeCase { "NotANumber", { 1920, 1080, 1920, 1080, std::nan(""), 300 }, NotReported, std::nullopt },
        SizeCase { "OneByOneMillimetre", { 1920, 1080, 1920, 1080, 1, 1 }, DensityOutOfRange, std::nullopt },
        SizeCase { "TelevisionReportingSixteenByNineCentimetres", { 1920, 1080, 1920, 1080, 160, 90 },
            AspectRatioInCentimetres, std::nullopt },
        SizeCase { "AspectRatioTurned", { 1080, 1920, 1080, 1920, 90, 160 }, AspectRatioInCentimetres, std::nullopt },
        // phoc's headless output at 720 x 1440, scale 2: Qt takes its 360 x 720 at 100 dpi.
        SizeCase { "QtHundredDpiStandIn", { 720, 1440, 360, 720, 91.44, 182.88 }, AssumedDensity, std::nullopt },
        SizeCase { "QtStandInWithoutScale", { 1280, 1024, 1280, 1024, 325.12, 260.096 }, AssumedDensity, std::nullopt },
        // Xvfb's default 100 dpi, and -dpi 120, rounded to whole millimetres.
        SizeCase { "XvfbDefault", { 1280, 1024, 1280, 1024, 325, 260 }, AssumedDensity, std::nullopt },
        SizeCase { "XvfbAt120Dpi", { 1280, 1024, 1280, 1024, 271, 217 }, AssumedDensity, std::nullopt },
        SizeCase { "XorgWithoutMonitorAt96Dpi", { 1920, 1080, 1920, 1080, 508, 286 }, AssumedDensity, std::nullopt },
        // weston's headless output at scale 2: a millimetre for each of its 720 x 1440 pixels.
        SizeCase { "WestonHeadless", { 1440, 2880, 720, 1440, 720, 1440 }, AssumedDensity, std::nullopt },
        SizeCase { "PhonePanel", { 720, 1440, 360, 720, 68, 136 }, Plausible, 268.9 },
        SizeCase { "PhonePanelTurnedToLandscape", { 1440, 720, 720, 360, 68, 136 }, Plausible, 268.9 },
        SizeCase { "TwentySevenInchMonitor", { 2560, 1440, 2560, 1440, 597, 336 }, Plausible, 108.9 },
        SizeCase {
            "SquareMillimetresOnAWidePanel", { 1920, 1080, 1920, 1080, 300, 300 }, AspectMismatch, std::nullopt },
        SizeCase { "HundredInchTelevision", { 1920, 1080, 1920, 1080, 2214, 1245 }, Plausible, 22.0 }),
    [](const testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

struct ParseCase {
    std::string name;
    std::string text;
    // Without a value the text has to be refused as a whole.
    std::optional<MillimetreSize> size;
};

void PrintTo(const ParseCase& row, std::ostream* stream) { *stream << row.name; }

class MillimetreParseTest : public testing::TestWithParam<ParseCase> { };

TEST_P(MillimetreParseTest, TakesTwoPositiveNumbers)
{
    // Both sides must be finite and above zero, and nothing may follow the height, so "68x136mm"
    // is refused rather than cut short. "0x136" is a width of zero, though a parser that takes
    // hexadecimal would read it as the single number 310.
    const auto size = ParseMillimetreSize(GetParam().text);
    ASSERT_EQ(size.has_value(), GetParam().size.has_value());
    if (size) {
        EXPECT_DOUBLE_EQ(size->width, GetParam().size->width);
        EXPECT_DOUBLE_EQ(size->height, GetParam().size->height);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, MillimetreParseTest,
    testing::Values(ParseCase { "Whole", "68x136", MillimetreSize { 68, 136 } },
        ParseCase { "Decimals", "68.5x136.25", MillimetreSize { 68.5, 136.25 } },
        ParseCase { "Empty", "", std::nullopt }, ParseCase { "NoHeight", "68x", std::nullopt },
        ParseCase { "Zero", "0x136", std::nullopt }, ParseCase { "Negative", "-68x136", std::nullopt },
        ParseCase { "Words", "big", std::nullopt }, ParseCase { "Infinite", "infx136", std::nullopt },
        ParseCase { "TrailingText", "68x136mm", std::nullopt }),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// What the compositors send at 200% (wl_output mode and transform, scale, xdg-output's logical
// size), as recorded from them: the panel's pixels as shown and the pixels of one logical pixel.
struct OutputCase {
    std::string name;
    OutputReport report;
    // Width and height are as shown, after any turn: a mode of 720 x 1440 with the turned flag set
    // gives 1440 x 720.
    int width;
    int height;
    // The logical size tells the true scale where the whole-number scale is only rounded up: 1920
    // pixels over 1280 logical ones are 1.5, though the report says 2. When the logical size is 0
    // x 0 or equals the mode, the whole-number scale counts, as in the rows that expect 2.0 from 0
    // x 0 and from 1920 x 1080.
    double perLogicalPixel;
};

void PrintTo(const OutputCase& row, std::ostream* stream) { *stream << row.name; }

class OutputPixelsTest : public testing::TestWithParam<OutputCase> { };

TEST_P(OutputPixelsTest, TheOutputsOwnPixelsAtEveryScalingMode)
{
    const OutputCase& row = GetParam();
    const OutputPixels pixels = PixelsOfOutput(row.report);
    EXPECT_EQ(pixels.width, row.width);
    EXPECT_EQ(pixels.height, row.height);
    // Logical sizes are whole numbers, so the quotient can be slightly off: 2560 / 1707 is 1.4997.
    // The tolerance accepts that and 1.5 alike.
    EXPECT_NEAR(pixels.perLogicalPixel, row.perLogicalPixel, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Compositors, OutputPixelsTest,
    testing::Values(OutputCase { "MutterIntegerScale2", { 1920, 1080, false, 2, 1920, 1080 }, 1920, 1080, 2.0 },
        OutputCase { "MutterFractionalScale2", { 1920, 1080, false, 2, 960, 540 }, 1920, 1080, 2.0 },
        OutputCase { "MutterFractionalScale150", { 1920, 1080, false, 2, 1280, 720 }, 1920, 1080, 1.5 },
        OutputCase { "KWinScale2", { 3840, 2160, false, 2, 1920, 1080 }, 3840, 2160, 2.0 },
        OutputCase { "SwayScale150", { 2560, 1440, false, 2, 1707, 960 }, 2560, 1440, 1.4997 },
        OutputCase { "WestonScale2WithoutXdgOutput", { 1920, 1080, false, 2, 0, 0 }, 1920, 1080, 2.0 },
        OutputCase { "PhocScale2", { 720, 1440, false, 2, 360, 720 }, 720, 1440, 2.0 },
        OutputCase { "PhocScale2Turned", { 720, 1440, true, 2, 720, 360 }, 1440, 720, 2.0 },
        OutputCase { "UnscaledMonitor", { 1920, 1080, false, 1, 1920, 1080 }, 1920, 1080, 1.0 }),
    [](const testing::TestParamInfo<OutputCase>& info) { return info.param.name; });

}
