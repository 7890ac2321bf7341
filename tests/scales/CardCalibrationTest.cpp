/*
 * Checks how a card edge moved on the screen turns into the screen's diagonal in inches. Each case
 * builds a calibration from a starting diagonal, replays nudges and taps in order, and compares
 * the card's width before and after them and the diagonal that follows from the final width. The
 * expected diagonal is 53.98 / 25.4 inches times the screen's diagonal in pixels, divided by the
 * card's width in screen pixels, so a wider card means a smaller screen. Separate tests cover one
 * large nudge and the limits of the width.
 */
#include "scales/CardCalibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// An action on the calibration: a nudge by the arrow keys' step, or a tap at column x, both in
// the display's pixels.
struct Step {
    enum Kind { Nudge, Tap } kind;
    // Signed: a negative nudge narrows the card, and a tap may lie left of the view or far beyond
    // it, where the width has to stop at its limit.
    long long amount;
};

struct CalibrationCase {
    // Also the test's name, so it has to be unique in the table and made of letters, digits and
    // underscores.
    const char* name;
    int screenWidth;
    int screenHeight;
    int viewWidth;
    double startInches;
    // The widths here and below count the display's pixels, so they grow with the ratio while the
    // diagonal does not: 230 at ratio 1 corresponds to 460 at ratio 2.
    int startWidth;
    std::vector<Step> steps;
    int finalWidth;
    double finalDiagonal;
    int ratio = 1; // the display's pixels along a screen pixel
};

void PrintTo(const CalibrationCase& row, std::ostream* out) { *out << row.name; }

class CardCalibrationTest : public testing::TestWithParam<CalibrationCase> { };

TEST_P(CardCalibrationTest, StartsAndMovesTheCardEdgeAndGivesTheDiagonal)
{
    const CalibrationCase& row = GetParam();
    CardCalibration card(row.screenWidth, row.screenHeight, row.viewWidth, row.startInches, row.ratio);
    EXPECT_EQ(card.CardWidth(), row.startWidth);
    for (const Step& step : row.steps) {
        if (step.kind == Step::Nudge)
            card.Nudge(static_cast<int>(step.amount));
        else
            card.SetCardWidth(step.amount);
    }
    EXPECT_EQ(card.CardWidth(), row.finalWidth);
    EXPECT_NEAR(card.Diagonal(), row.finalDiagonal, 5e-7);
    // Compared without a tolerance: the stored value has to be exactly the expected diagonal
    // rounded to single precision.
    EXPECT_EQ(card.StoredDiagonal(), static_cast<float>(row.finalDiagonal));
}

const std::vector<Step> kFiveRight { { Step::Nudge, 1 }, { Step::Nudge, 1 }, { Step::Nudge, 1 }, { Step::Nudge, 1 },
    { Step::Nudge, 1 } };

// The start is the width that gives startInches, rounded: 53.98 / 25.4 * 400 / 3.7 = 229.75 gives
// 230, at ratio 2 459.502 gives 460, and at ratio 3 689.25 gives 689. The 1080 x 1920 screen would
// need about 1265, so it starts at its last column, 1079. At ratio 2 the widest card is 2 * 239 =
// 478, not 479, because the edge is one screen pixel, or two display pixels, wide.
INSTANTIATE_TEST_SUITE_P(Screens, CardCalibrationTest,
    testing::Values(CalibrationCase { "240x320_from_3_7_five_right", 240, 320, 240, 3.7, 230, kFiveRight, 235,
                        53.98 / 25.4 * 400 / 235 },
        CalibrationCase { "240x320_up_and_down", 240, 320, 240, 3.7, 230,
            { { Step::Nudge, -10 }, { Step::Nudge, -10 }, { Step::Nudge, 10 }, { Step::Nudge, -1 } }, 219,
            53.98 / 25.4 * 400 / 219 },
        CalibrationCase {
            "480x640_from_3_7_tap", 480, 640, 480, 3.7, 460, { { Step::Tap, 400 } }, 400, 53.98 / 25.4 * 800 / 400 },
        CalibrationCase { "1080x1920_starts_clamped_then_taps_past_15_inches", 1080, 1920, 1080, 3.7, 1079,
            { { Step::Tap, 600 }, { Step::Tap, 300 } }, 300,
            53.98 / 25.4 * std::sqrt(1080.0 * 1080 + 1920 * 1920) / 300 },
        CalibrationCase { "tap_beyond_the_view_stops_at_its_last_column", 240, 320, 240, 3.7, 230,
            { { Step::Tap, 100000 } }, 239, 53.98 / 25.4 * 400 / 239 },
        CalibrationCase { "tap_left_of_the_view_stops_at_the_narrowest_card", 240, 320, 240, 3.7, 230,
            { { Step::Tap, -5000 } }, 20, 53.98 / 25.4 * 400 / 20 },
        CalibrationCase { "unusable_stored_diagonal_starts_from_the_default", 240, 320, 240, std::nan(""), 230, {}, 230,
            53.98 / 25.4 * 400 / 230 },
        // Where the display shows each screen pixel as 2 x 2 of its own, the edge moves by one of
        // those, and the diagonal comes from the width they make in screen pixels.
        CalibrationCase { "ratio_2_starts_at_the_nearest_display_pixel_five_right", 240, 320, 240, 3.7, 460, kFiveRight,
            465, 53.98 / 25.4 * 400 / 232.5, 2 },
        CalibrationCase { "ratio_2_up_and_down", 240, 320, 240, 3.7, 460,
            { { Step::Nudge, -10 }, { Step::Nudge, -10 }, { Step::Nudge, 10 }, { Step::Nudge, -1 } }, 449,
            53.98 / 25.4 * 400 / 224.5, 2 },
        CalibrationCase { "ratio_2_tap_at_an_odd_display_column", 240, 320, 240, 3.7, 460, { { Step::Tap, 401 } }, 401,
            53.98 / 25.4 * 400 / 200.5, 2 },
        CalibrationCase { "ratio_2_tap_beyond_the_view_stops_with_the_edge_inside_it", 240, 320, 240, 3.7, 460,
            { { Step::Tap, 100000 } }, 478, 53.98 / 25.4 * 400 / 239, 2 },
        CalibrationCase { "ratio_2_tap_left_of_the_view_stops_at_the_narrowest_card", 240, 320, 240, 3.7, 460,
            { { Step::Tap, -5 } }, 40, 53.98 / 25.4 * 400 / 20, 2 },
        CalibrationCase {
            "ratio_3_tap", 240, 320, 240, 3.7, 689, { { Step::Tap, 400 } }, 400, 53.98 / 25.4 * 400 / (400.0 / 3), 3 }),
    [](const testing::TestParamInfo<CalibrationCase>& info) { return std::string(info.param.name); });

TEST(CardCalibrationExample, FiveRightArrowsOn240x320StoreTheDiagonal3_617356)
{
    CardCalibration card(240, 320, 240, 3.7);
    // One nudge of 5 has to end where five nudges of 1 do: 850.0787 / 235 = 3.617356.
    card.Nudge(5);
    EXPECT_EQ(card.CardWidth(), 235);
    EXPECT_NEAR(card.StoredDiagonal(), 3.617356, 5e-7);
}

// The narrowest card is 20 pixels unless that would make a diagonal above 100 inches, and
// the widest the view's last column (which can never make one below an inch).
TEST(CardCalibrationRange, KeepsTheDiagonalBetweenOneAndAHundredInches)
{
    CardCalibration huge(8192, 8192, 8192, 3.7);
    huge.SetCardWidth(0);
    EXPECT_LE(huge.Diagonal(), 100.0);
    // One pixel less would pass 100 inches, which shows that the limit is as low as it can be.
    // Here the width is 247, giving about 99.7 inches, while 246 would give about 100.1.
    EXPECT_GT(53.98 / 25.4 * std::sqrt(2.0) * 8192 / (huge.CardWidth() - 1), 100.0);

    CardCalibration tiny(64, 64, 64, 3.7);
    tiny.SetCardWidth(1000);
    EXPECT_EQ(tiny.CardWidth(), 63);
    EXPECT_GE(tiny.Diagonal(), 1.0);
}

}
