/*
 * Checks, from two tables of cases, the rule that decides whether a screen drawn at a zoom fits a
 * display. One table compares the refusal, which is either nothing or a complete message, and the
 * other the largest whole zoom that fits, with 0 for none. Both pass the same zoom limit, and each
 * row becomes a test named after its first field.
 */
#include "platform/window/WindowFit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr int kMaxZoom = 8;

struct FitCase {
    std::string name;
    PixelSize screen;
    int zoom;
    PixelSize display;
    // Empty when the window is accepted; otherwise the whole message, which must match character
    // for character.
    std::optional<std::string> refusal;
};

// GoogleTest finds this overload through the namespace of the row's type and prints the name on a
// failure, so it has to stay in the same namespace as the struct.
void PrintTo(const FitCase& row, std::ostream* stream) { *stream << row.name; }

class WindowFitTest : public testing::TestWithParam<FitCase> { };

TEST_P(WindowFitTest, RefusesOnlyWindowsLargerThanTheDisplay)
{
    const FitCase& row = GetParam();
    EXPECT_EQ(RefuseOversizedWindow("gradix", row.screen, row.zoom, row.display, kMaxZoom), row.refusal);
}

// A side may equal the display: at zoom 3 the height is 320 * 3 = 960 and fits 960 lines, while at
// zoom 4 it is 1280 and fails on 1279. The message then suggests 1279 / 320 = 3, rounded down.
INSTANTIATE_TEST_SUITE_P(Windows, WindowFitTest,
    testing::Values(FitCase { "DefaultScreen", { 240, 320 }, 1, { 1280, 1024 }, std::nullopt },
        FitCase { "ZoomThreeFitsExactly", { 240, 320 }, 3, { 1280, 960 }, std::nullopt },
        FitCase { "ZoomFourIsOnePixelTooTall", { 240, 320 }, 4, { 1280, 1279 },
            "gradix: screen 240x320 at zoom 4 needs a window of 960x1280 pixels, larger than the 1280x1279 "
            "display; the largest zoom that fits is 3" },
        FitCase { "WidthAloneTooLarge", { 800, 100 }, 2, { 1280, 1024 },
            "gradix: screen 800x100 at zoom 2 needs a window of 1600x200 pixels, larger than the 1280x1024 "
            "display; the largest zoom that fits is 1" },
        FitCase { "LargestScreenAtLargestZoom", { 8192, 8192 }, 8, { 1920, 1080 },
            "gradix: screen 8192x8192 at zoom 8 needs a window of 65536x65536 pixels, larger than the 1920x1080 "
            "display; even zoom 1 does not fit: choose a smaller --screen, or --screen native" },
        FitCase { "NoZoomFits", { 2000, 320 }, 1, { 1920, 1080 },
            "gradix: screen 2000x320 at zoom 1 needs a window of 2000x320 pixels, larger than the 1920x1080 "
            "display; even zoom 1 does not fit: choose a smaller --screen, or --screen native" }),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

struct ZoomCase {
    std::string name;
    PixelSize screen;
    PixelSize display;
    int largest;
};

void PrintTo(const ZoomCase& row, std::ostream* stream) { *stream << row.name; }

class LargestZoomTest : public testing::TestWithParam<ZoomCase> { };

TEST_P(LargestZoomTest, IsTheNarrowerSidesQuotientWithinTheZoomRange)
{
    const ZoomCase& row = GetParam();
    EXPECT_EQ(LargestFittingZoom(row.screen, row.display, kMaxZoom), row.largest);
}

// The smaller quotient wins: 1920 / 240 = 8 but 1080 / 320 = 3, so 3. For the 64 x 64 screen 2160
// / 64 = 33 is cut to the limit of 8, and 1920 / 1921 rounds down to 0.
INSTANTIATE_TEST_SUITE_P(Displays, LargestZoomTest,
    testing::Values(ZoomCase { "HeightLimits", { 240, 320 }, { 1920, 1080 }, 3 },
        ZoomCase { "WidthLimits", { 640, 64 }, { 1920, 1080 }, 3 },
        ZoomCase { "CappedAtTheLargestZoom", { 64, 64 }, { 3840, 2160 }, kMaxZoom },
        ZoomCase { "ExactFit", { 1920, 1080 }, { 1920, 1080 }, 1 },
        ZoomCase { "NoneFits", { 1921, 1080 }, { 1920, 1080 }, 0 },
        ZoomCase { "EmptyDisplay", { 240, 320 }, { 0, 0 }, 0 }),
    [](const testing::TestParamInfo<ZoomCase>& info) { return info.param.name; });

}
