/*
 * Checks the pixel pitches that ScreenCalibration derives from a screen's size in pixels and its
 * diagonal in inches. It covers one worked screen, one too large for 32-bit squares, and diagonals
 * that cannot be used.
 */
#include "scales/ScreenCalibration.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ScreenCalibration, Portrait240x320At3_7HasTheDocumentedPitches)
{
    // The sides 240 and 320 give a diagonal of exactly 400, so the height is 0.8 * 3.7 = 2.96
    // inches or 7.518 cm, and 320 / 7.518 = 42.56 pixels per centimetre.
    const ScreenCalibration calibration(240, 320, 3.7);

    EXPECT_EQ(calibration.diagonalPixels, 400.0);
    EXPECT_EQ(calibration.heightPerDiagonal, 0.8f);
    EXPECT_EQ(calibration.widthPerDiagonal, 0.6f);
    EXPECT_FLOAT_EQ(calibration.heightInches, 2.96f);
    EXPECT_NEAR(320 / calibration.heightCentimetres, 42.56, 0.01);
    EXPECT_NEAR(320 * calibration.reciprocalHeightInches, 108.11, 0.01);
    EXPECT_NEAR(320 / calibration.heightMillimetres, 4.256, 0.001);
    EXPECT_NEAR(320 / calibration.heightTenthInches, 10.811, 0.001);
}

TEST(ScreenCalibration, ScreensBeyondThe32BitSumOfSquaresStayDefined)
{
    // The squares add up to 10,000,000,000, beyond even an unsigned 32-bit integer.
    const ScreenCalibration calibration(60000, 80000, 3.7);

    EXPECT_EQ(calibration.diagonalPixels, 100000.0);
    EXPECT_EQ(calibration.heightPerDiagonal, 0.8f);
}

struct UnusableDiagonal {
    const char* name;
    double inches;
};

void PrintTo(const UnusableDiagonal& row, std::ostream* out) { *out << row.name; }

class ScreenCalibrationUnusableDiagonal : public testing::TestWithParam<UnusableDiagonal> { };

TEST_P(ScreenCalibrationUnusableDiagonal, FallsBackToTheDefaultDiagonal)
{
    const ScreenCalibration fallback(240, 320, GetParam().inches);
    const ScreenCalibration standard(240, 320, CTrueSize::DefaultInches());

    EXPECT_EQ(fallback.heightInches, standard.heightInches);
    EXPECT_EQ(fallback.heightCentimetres, standard.heightCentimetres);
}

// NaN compares false with everything, so a test for zero or less would not catch it, nor would it
// catch plus infinity.
INSTANTIATE_TEST_SUITE_P(Diagonals, ScreenCalibrationUnusableDiagonal,
    testing::Values(UnusableDiagonal { "Zero", 0.0 }, UnusableDiagonal { "Negative", -3.5 },
        UnusableDiagonal { "PlusInfinity", std::numeric_limits<double>::infinity() },
        UnusableDiagonal { "MinusInfinity", -std::numeric_limits<double>::infinity() },
        UnusableDiagonal { "NaN", std::numeric_limits<double>::quiet_NaN() }),
    [](const testing::TestParamInfo<UnusableDiagonal>& info) { return info.param.name; });

}
