/*
 * Checks the arithmetic behind the tilt reading on plain numbers, with no files or devices. The
 * parts are tested in the order a reading passes through them: the mount matrix turns sensor axes
 * into device axes, the elevation comes from the turned vector, a filter calms the angle, and a
 * separate rule decides whether it is steady. The filter and the steadiness rule remember earlier
 * input, so each test starts with a new object and feeds it a whole sequence. Small helpers build
 * those sequences, and none of them uses real time or true randomness.
 */
#include "platform/sensor/TiltMath.h"
#include "platform/sensor/MountMatrix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kIdentity = "1, 0, 0; 0, 1, 0; 0, 0, 1";
constexpr const char* kPinePhone = "0, 1, 0; -1, 0, 0; 0, 0, -1";
// Degrees agree to this: the raw values are whole numbers of 1/100000 g.
constexpr double kTolerance = 1e-3;

// One reading from raw counts to angle. An absent angle means that the reading has no direction.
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
    // One scale serves all three axes here, so it cancels out of the angle unless it is zero,
    // which leaves a vector without direction.
    const AxisVector sensor { static_cast<double>(row.raw[0]) * row.scale, static_cast<double>(row.raw[1]) * row.scale,
        static_cast<double>(row.raw[2]) * row.scale };
    // The angle sets y against the length of x and z together. In the leaning row x = 50000 and z
    // = 70711 combine to 86603, so y = 50000 still gives 30 degrees, and the sign of z makes no
    // difference.
    const auto degrees = ElevationDegrees(matrix->Apply(sensor));
    // Presence is compared first and stops the test on a mismatch, so the row's angle is not
    // dereferenced when it is absent.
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

// The error text must be empty exactly when a matrix is returned, so a refusal without a reason
// fails as well.
TEST_P(MountMatrixTest, ParsesOnlyThreeRowsOfThreeThatRotate)
{
    std::string error;
    const auto matrix = MountMatrix::Parse(GetParam().text, error);
    EXPECT_EQ(matrix.has_value(), GetParam().valid);
    EXPECT_EQ(error.empty(), GetParam().valid) << error;
}

// A trailing newline, as files have, is accepted. Rounded fractions pass although their
// determinant is 2 x 0.7071 x 0.7071 = 0.99998 and not exactly 1. The last two rows are well
// formed but have a determinant of zero, while 'nan' and 1e999 are refused as entries because they
// give no finite number.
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
    // Three different inputs show where each output comes from. Row one picks y = 2, row two gives
    // -x = -1 and row three -z = -3. A matrix read by columns would give -2, 1, -3 instead.
    const AxisVector device = matrix->Apply({ 1, 2, 3 });
    EXPECT_EQ(device.x, 2);
    EXPECT_EQ(device.y, -1);
    EXPECT_EQ(device.z, -3);
}

struct FilterRow {
    std::string name;
    // Each reading with the poll periods since the one before.
    std::vector<std::pair<double, double>> readings;
    // From this reading on, every estimate lies within `tolerance` of `expected`.
    size_t checkedFrom;
    // The estimates before checkedFrom are not compared, which gives the filter time to settle.
    // Indexes start at 0.
    double expected;
    double tolerance;
};

void PrintTo(const FilterRow& row, std::ostream* stream) { *stream << row.name; }

// The same reading count times, each the given number of poll periods after the one before.
std::vector<std::pair<double, double>> Still(double degrees, size_t count, double periods = 1.0)
{
    return std::vector<std::pair<double, double>>(count, { degrees, periods });
}

// The first list is taken by value, so it can be extended and returned without changing the
// caller's.
std::vector<std::pair<double, double>> Joined(
    std::vector<std::pair<double, double>> first, const std::vector<std::pair<double, double>>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// +-0.2 degree about `degrees`, from a fixed linear congruential sequence, so every run is the same.
std::vector<std::pair<double, double>> Jittering(double degrees, size_t count)
{
    std::vector<std::pair<double, double>> readings;
    std::uint32_t state = 1;
    for (size_t i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps by definition, and the mask keeps 31 bits, so the state stays
        // below 2147483648 on every platform. The first step gives 1103527590.
        state = (state * 1103515245u + 12345u) & 0x7FFFFFFFu;
        // Dividing by 2147483648 maps the state to 0 up to but not including 1. The first reading
        // about 10 is thus 10 - 0.2 + 0.4 x 0.51387 = 10.0055.
        readings.push_back({ degrees - 0.2 + 0.4 * state / 2147483648.0, 1.0 });
    }
    return readings;
}

// Even indexes lie 0.2 below and odd ones 0.2 above. The median of three such readings still jumps
// between the two values, so a median alone would not pass this row.
std::vector<std::pair<double, double>> Alternating(double degrees, size_t count)
{
    std::vector<std::pair<double, double>> readings;
    for (size_t i = 0; i < count; ++i)
        readings.push_back({ degrees + (i % 2 ? 0.2 : -0.2), 1.0 });
    return readings;
}

class TiltFilterTest : public testing::TestWithParam<FilterRow> { };

TEST_P(TiltFilterTest, FollowsASwingAtOnceAndHoldsStillUnderJitter)
{
    const FilterRow& row = GetParam();
    TiltFilter filter;
    // Every reading is fed in, also those not checked, since the filter depends on its history. In
    // the swing row the first reading at -10 has index 40, so index 49 is the tenth, half a second
    // into the new angle.
    for (size_t i = 0; i < row.readings.size(); ++i) {
        const double estimate = filter.Add(row.readings[i].first, row.readings[i].second);
        if (i >= row.checkedFrom) {
            // The index tells which reading of a long run went astray.
            EXPECT_NEAR(estimate, row.expected, row.tolerance) << "reading " << i;
        }
    }
}

// Twenty readings a second: 0.5 s is ten readings, 2 s forty.
INSTANTIATE_TEST_SUITE_P(Readings, TiltFilterTest,
    testing::Values(FilterRow { "FortyDegreeSwingWithinATenthAfterHalfASecond", Joined(Still(30, 40), Still(-10, 20)),
                        49, -10, 0.1 },
        FilterRow { "JitterOfAFifthShownSteadyToFiveHundredths", Jittering(10, 400), 40, 10, 0.05 },
        FilterRow { "AlternatingJitterShownSteadyToFiveHundredths", Alternating(10, 400), 40, 10, 0.05 },
        FilterRow { "ALoneSpikeIsDropped", Joined(Joined(Still(10, 20), Still(25, 1)), Still(10, 20)), 0, 10, 1e-9 },
        FilterRow { "ALatePollAfterASwingShowsItAtOnce", Joined(Still(30, 40), Still(-10, 1, 4.0)), 40, -10, 1e-9 },
        FilterRow { "JitterAfterASwingSettlesAgain", Joined(Still(30, 40), Jittering(-10, 200)), 80, -10, 0.05 }),
    [](const testing::TestParamInfo<FilterRow>& info) { return info.param.name; });

// A poll that comes late counts for the periods it missed, so a busy machine settles in time.
TEST(TiltFilterTest, ALatePollCountsAsThePollsItMissed)
{
    // Both filters get the same history, so they differ just in how the change arrives: twenty
    // polls for one, a single poll worth twenty periods for the other.
    TiltFilter onTime;
    TiltFilter late;
    for (int i = 0; i < 100; ++i) {
        onTime.Add(10);
        late.Add(10);
    }
    double expected = 0;
    for (int i = 0; i < 20; ++i)
        expected = onTime.Add(10.3);
    // The on-time median sees the change one poll later.
    EXPECT_NEAR(late.Add(10.3, 20.0), expected, 0.005);
    // Without this, two filters that both stayed at 10 would agree and pass.
    EXPECT_GT(expected, 10.05);
}

// The flag is the answer after the last sample. Earlier answers are not compared.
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

// Repeats the whole pattern, so two values five times make ten samples.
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

// The allowed spread lies between 0.04 and 0.06 degree. Nine samples after a jump still share the
// last ten with one old value, 2 degrees away, and the tenth pushes it out.
INSTANTIATE_TEST_SUITE_P(Runs, SteadinessTest,
    testing::Values(SteadinessRow { "NineStillSamplesAreTooFew", Repeat({ 10 }, 9), false },
        SteadinessRow { "TenStillSamples", Repeat({ 10 }, 10), true },
        SteadinessRow { "SpreadJustInside", Repeat({ 10, 10.04 }, 5), true },
        SteadinessRow { "SpreadJustOutside", Repeat({ 10, 10.06 }, 5), false },
        SteadinessRow { "AJumpUnsettles", Then(Repeat({ 10 }, 10), { 12 }), false },
        SteadinessRow { "NineAfterAJumpAreTooFew", Then(Repeat({ 10 }, 10), Repeat({ 12 }, 9)), false },
        SteadinessRow { "TenAfterAJumpSettleAgain", Then(Repeat({ 10 }, 10), Repeat({ 12 }, 10)), true }),
    [](const testing::TestParamInfo<SteadinessRow>& info) { return info.param.name; });

// Two readings on the same surface, the second after turning the device round, and the sensor's
// own error that they should reveal.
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
    // Turning flips the sign of the slope but not of the sensor error, so the mean of both
    // readings is the error. With a slope of 2 and an error of 0.5 the readings are 2.5 and -1.5,
    // and (2.5 - 1.5) / 2 = 0.5.
    EXPECT_DOUBLE_EQ(LevelOffsetDegrees(GetParam().flat, GetParam().turned), GetParam().offset);
}

// The last row has a slope of -1 and an error of -0.25, so its readings are -1.25 and 0.75, which
// checks that the sign of the error is kept.
INSTANTIATE_TEST_SUITE_P(Surfaces, LevelOffsetTest,
    testing::Values(LevelRow { "TrueSensorOnALevelTable", 0, 0, 0 }, LevelRow { "TrueSensorOnASlope", 2, -2, 0 },
        LevelRow { "SensorErrorOnALevelTable", 0.5, 0.5, 0.5 }, LevelRow { "SensorErrorOnASlope", 2.5, -1.5, 0.5 },
        LevelRow { "NegativeErrorOnASlope", -1.25, 0.75, -0.25 }),
    [](const testing::TestParamInfo<LevelRow>& info) { return info.param.name; });

}
