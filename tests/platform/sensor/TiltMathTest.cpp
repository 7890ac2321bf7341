#include "platform/sensor/TiltMath.h"
#include "platform/sensor/MountMatrix.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kIdentity = "1, 0, 0; 0, 1, 0; 0, 0, 1";
constexpr const char* kPinePhone = "0, 1, 0; -1, 0, 0; 0, 0, -1";
// Degrees agree to this: the raw values are whole numbers of 1/100000 g.
constexpr double kTolerance = 1e-3;

struct AngleRow {
    std::string name;
    long long raw[3];
    double scale;
    const char* matrix;
    std::optional<double> degrees;
};

void PrintTo(const AngleRow& row, std::ostream* stream) { *stream << row.name; }

class ElevationTest : public testing::TestWithParam<AngleRow> { };

// Raw values, scale and mount matrix to the long axis's elevation, as the sensor reads them.
TEST_P(ElevationTest, RawValuesGiveTheLongAxisElevation)
{
    const AngleRow& row = GetParam();
    std::string error;
    const auto matrix = MountMatrix::Parse(row.matrix, error);
    ASSERT_TRUE(matrix) << error;
    const AxisVector sensor { static_cast<double>(row.raw[0]) * row.scale, static_cast<double>(row.raw[1]) * row.scale,
        static_cast<double>(row.raw[2]) * row.scale };
    const auto degrees = ElevationDegrees(matrix->Apply(sensor));
    ASSERT_EQ(degrees.has_value(), row.degrees.has_value());
    if (degrees) {
        EXPECT_NEAR(*degrees, *row.degrees, kTolerance);
    }
}

// Device frames: y to the top of the screen, z out of the screen, the reading pointing up.
// The PinePhone's sensor axes are the device's turned a quarter and flipped: sensor x is
// device -y, sensor y is device x, sensor z is device -z.
INSTANTIATE_TEST_SUITE_P(Readings, ElevationTest,
    testing::Values(AngleRow { "FlatOnItsBackIsLevel", { 0, 0, 100000 }, 9.80665e-5, kIdentity, 0.0 },
        AngleRow { "TopStraightUp", { 0, 100000, 0 }, 9.80665e-5, kIdentity, 90.0 },
        AngleRow { "TiltedUp30", { 0, 50000, 86603 }, 9.80665e-5, kIdentity, 30.0 },
        AngleRow { "TiltedDown10", { 0, -17365, 98481 }, 9.80665e-5, kIdentity, -10.0 },
        AngleRow { "LeaningScreenKeepsTheAngle", { 50000, 50000, 70711 }, 9.80665e-5, kIdentity, 30.0 },
        AngleRow { "UpsideDownTopStraightDown", { 0, -100000, 0 }, 9.80665e-5, kIdentity, -90.0 },
        AngleRow { "FaceDownTiltedUp30", { 0, 50000, -86603 }, 9.80665e-5, kIdentity, 30.0 },
        AngleRow { "PinePhoneLevel", { 0, 0, -100000 }, 9.80665e-5, kPinePhone, 0.0 },
        AngleRow { "PinePhoneTiltedUp30", { -50000, 0, -86603 }, 9.80665e-5, kPinePhone, 30.0 },
        AngleRow { "PinePhoneTiltedDown10", { 17365, 0, -98481 }, 9.80665e-5, kPinePhone, -10.0 },
        AngleRow { "PinePhoneSidewaysIsLevel", { 0, 100000, 0 }, 9.80665e-5, kPinePhone, 0.0 },
        AngleRow { "PinePhoneUpsideDown", { 100000, 0, 0 }, 9.80665e-5, kPinePhone, -90.0 },
        AngleRow { "ZeroScaleHasNoAngle", { 0, 50000, 86603 }, 0.0, kIdentity, std::nullopt }),
    [](const testing::TestParamInfo<AngleRow>& info) { return info.param.name; });

struct MatrixRow {
    std::string name;
    std::string text;
    bool valid;
};

void PrintTo(const MatrixRow& row, std::ostream* stream) { *stream << row.name; }

class MountMatrixTest : public testing::TestWithParam<MatrixRow> { };

TEST_P(MountMatrixTest, ParsesOnlyThreeRowsOfThreeThatRotate)
{
    std::string error;
    const auto matrix = MountMatrix::Parse(GetParam().text, error);
    EXPECT_EQ(matrix.has_value(), GetParam().valid);
    EXPECT_EQ(error.empty(), GetParam().valid) << error;
}

INSTANTIATE_TEST_SUITE_P(Texts, MountMatrixTest,
    testing::Values(MatrixRow { "PinePhone", "0, 1, 0; -1, 0, 0; 0, 0, -1\n", true },
        MatrixRow { "WithoutBlanks", "1,0,0;0,1,0;0,0,1", true },
        MatrixRow { "Fractions", "0.7071, -0.7071, 0; 0.7071, 0.7071, 0; 0, 0, 1", true },
        MatrixRow { "Empty", "", false }, MatrixRow { "TwoRows", "1, 0, 0; 0, 1, 0", false },
        MatrixRow { "FourRows", "1, 0, 0; 0, 1, 0; 0, 0, 1; 0, 0, 0", false },
        MatrixRow { "RowOfTwo", "1, 0; 0, 1, 0; 0, 0, 1", false },
        MatrixRow { "Words", "one, 0, 0; 0, 1, 0; 0, 0, 1", false },
        MatrixRow { "NotANumber", "nan, 0, 0; 0, 1, 0; 0, 0, 1", false },
        MatrixRow { "Overflow", "1e999, 0, 0; 0, 1, 0; 0, 0, 1", false },
        MatrixRow { "AllZero", "0, 0, 0; 0, 0, 0; 0, 0, 0", false },
        MatrixRow { "TwoRowsAlike", "1, 0, 0; 1, 0, 0; 0, 0, 1", false }),
    [](const testing::TestParamInfo<MatrixRow>& info) { return info.param.name; });

TEST(MountMatrixTest, EachRowGivesOneDeviceAxis)
{
    std::string error;
    const auto matrix = MountMatrix::Parse("0, 1, 0; -1, 0, 0; 0, 0, -1", error);
    ASSERT_TRUE(matrix);
    const AxisVector device = matrix->Apply({ 1, 2, 3 });
    EXPECT_EQ(device.x, 2);
    EXPECT_EQ(device.y, -1);
    EXPECT_EQ(device.z, -3);
}

struct FilterRow {
    std::string name;
    std::vector<double> samples;
    double expected;
};

void PrintTo(const FilterRow& row, std::ostream* stream) { *stream << row.name; }

class GravityFilterTest : public testing::TestWithParam<FilterRow> { };

// The step response of the low-pass filter: after n samples of a step, 1 - 0.95^n of it.
TEST_P(GravityFilterTest, FollowsAStepByAFixedShareEachSample)
{
    GravityFilter filter;
    AxisVector estimate;
    for (const double y : GetParam().samples)
        estimate = filter.Add({ 1, y, -y });
    EXPECT_NEAR(estimate.y, GetParam().expected, 1e-9);
    EXPECT_NEAR(estimate.z, -GetParam().expected, 1e-9);
    EXPECT_EQ(estimate.x, 1);
}

std::vector<double> Step(size_t samplesAfter)
{
    std::vector<double> samples { 0 };
    samples.insert(samples.end(), samplesAfter, 100);
    return samples;
}

INSTANTIATE_TEST_SUITE_P(Steps, GravityFilterTest,
    testing::Values(FilterRow { "FirstSampleIsTakenAsItIs", { 100 }, 100 },
        FilterRow { "OneSampleOfAStepMovesFivePercent", Step(1), 5 }, FilterRow { "TwoSamplesOfAStep", Step(2), 9.75 },
        FilterRow { "TwentySamplesOfAStep", Step(20), 100 * (1 - 0.3584859224085419) },
        FilterRow { "StillInputStaysPut", { 42, 42, 42, 42 }, 42 }),
    [](const testing::TestParamInfo<FilterRow>& info) { return info.param.name; });

// A poll that comes late counts for the periods it missed, so the filter settles in time.
TEST(GravityFilterTest, ALatePollCountsAsThePeriodsItMissed)
{
    GravityFilter onTime;
    GravityFilter late;
    onTime.Add({ 0, 0, 0 });
    late.Add({ 0, 0, 0 });
    onTime.Add({ 0, 100, 0 });
    onTime.Add({ 0, 100, 0 });
    onTime.Add({ 0, 100, 0 });
    EXPECT_NEAR(late.Add({ 0, 100, 0 }, 3.0).y, onTime.Add({ 0, 100, 0 }, 0.0).y, 1e-9);
    EXPECT_EQ(late.Add({ 0, 50, 0 }, 1e9).y, 50);
}

TEST(GravityFilterTest, ResetTakesTheNextSampleAsItIs)
{
    GravityFilter filter;
    filter.Add({ 0, 0, 0 });
    filter.Reset();
    EXPECT_EQ(filter.Add({ 0, 7, 0 }).y, 7);
}

struct SteadinessRow {
    std::string name;
    std::vector<double> degrees;
    bool steady;
};

void PrintTo(const SteadinessRow& row, std::ostream* stream) { *stream << row.name; }

class SteadinessTest : public testing::TestWithParam<SteadinessRow> { };

TEST_P(SteadinessTest, SteadyWhenTheLastSamplesAgree)
{
    Steadiness rule;
    bool steady = false;
    for (const double degrees : GetParam().degrees)
        steady = rule.Add(degrees);
    EXPECT_EQ(steady, GetParam().steady);
}

std::vector<double> Repeat(std::vector<double> pattern, size_t times)
{
    std::vector<double> all;
    for (size_t i = 0; i < times; ++i)
        all.insert(all.end(), pattern.begin(), pattern.end());
    return all;
}

std::vector<double> Then(std::vector<double> first, const std::vector<double>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

INSTANTIATE_TEST_SUITE_P(Runs, SteadinessTest,
    testing::Values(SteadinessRow { "NineStillSamplesAreTooFew", Repeat({ 10 }, 9), false },
        SteadinessRow { "TenStillSamples", Repeat({ 10 }, 10), true },
        SteadinessRow { "SpreadJustInside", Repeat({ 10, 10.04 }, 5), true },
        SteadinessRow { "SpreadJustOutside", Repeat({ 10, 10.06 }, 5), false },
        SteadinessRow { "AJumpUnsettles", Then(Repeat({ 10 }, 10), { 12 }), false },
        SteadinessRow { "NineAfterAJumpAreTooFew", Then(Repeat({ 10 }, 10), Repeat({ 12 }, 9)), false },
        SteadinessRow { "TenAfterAJumpSettleAgain", Then(Repeat({ 10 }, 10), Repeat({ 12 }, 10)), true }),
    [](const testing::TestParamInfo<SteadinessRow>& info) { return info.param.name; });

struct LevelRow {
    std::string name;
    double flat;
    double turned;
    double offset;
};

void PrintTo(const LevelRow& row, std::ostream* stream) { *stream << row.name; }

class LevelOffsetTest : public testing::TestWithParam<LevelRow> { };

TEST_P(LevelOffsetTest, TurningCancelsTheSurfaceSlope)
{
    EXPECT_DOUBLE_EQ(LevelOffsetDegrees(GetParam().flat, GetParam().turned), GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, LevelOffsetTest,
    testing::Values(LevelRow { "TrueSensorOnALevelTable", 0, 0, 0 }, LevelRow { "TrueSensorOnASlope", 2, -2, 0 },
        LevelRow { "SensorErrorOnALevelTable", 0.5, 0.5, 0.5 }, LevelRow { "SensorErrorOnASlope", 2.5, -1.5, 0.5 },
        LevelRow { "NegativeErrorOnASlope", -1.25, 0.75, -0.25 }),
    [](const testing::TestParamInfo<LevelRow>& info) { return info.param.name; });

}
