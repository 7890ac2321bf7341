/*
 * Checks the level's arithmetic on made-up readings of the upward direction, so that no sensor is
 * needed. A reading passes through a mount matrix into the device's frame, becomes elevations, and
 * LevelMath turns those into a pose with its angles. The calibration rows plant an error of known
 * size in both positions and check that the zero found takes it out again. The last tests give
 * finished angles straight to the green threshold and to the arrival, which remembers earlier
 * angles and so depends on the order of the calls.
 */
#include "measure/LevelMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kGravity = 9.80665;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The upward reading, in the device's frame, of each way the phone can rest.
AxisVector LyingFlat(double xDegrees, double yDegrees)
{
    const double x = std::sin(Radians(xDegrees));
    const double y = std::sin(Radians(yDegrees));
    // z takes what x and y leave of the length, so the vector keeps the length kGravity and each
    // sine gives its own angle back. The squares of the two sines must not add up to more than 1,
    // or the root is NaN.
    return { kGravity * x, kGravity * y, kGravity * std::sqrt(1 - x * x - y * y) };
}

AxisVector OnEdge(LevelPose pose, double degrees)
{
    // s lies along the edge and c across it, pointing up. BottomEdge at 3 degrees gives about
    // (0.51, 9.79, 0); the other edges swap or negate the pair so that the same angle is expected
    // back from each.
    const double s = kGravity * std::sin(Radians(degrees));
    const double c = kGravity * std::cos(Radians(degrees));
    switch (pose) {
    case LevelPose::BottomEdge:
        return { s, c, 0 };
    case LevelPose::TopEdge:
        return { -s, -c, 0 };
    case LevelPose::LeftEdge:
        return { c, -s, 0 };
    default:
        return { -c, s, 0 };
    }
}

// Raised by `degrees` from lying flat, the screen's top going up.
AxisVector FromFlat(double degrees)
{
    // At 45 degrees y and z are equal. At 44 z is still the larger and the row expects Flat with y
    // 44; at 46 y is the larger and the row expects BottomEdge, whose x is 0 because the phone
    // leans back and not sideways.
    return { 0, kGravity * std::sin(Radians(degrees)), kGravity * std::cos(Radians(degrees)) };
}

struct PoseRow {
    const char* name;
    AxisVector device;
    LevelPose pose;
    double x;
    double y;
};

void PrintTo(const PoseRow& row, std::ostream* out) { *out << row.name; }

struct Mounted {
    const char* matrix;
    // What the sensor reads for a reading of the device, so that the matrix brings it back.
    AxisVector (*sensor)(const AxisVector& device);
};

const Mounted kMounts[] = {
    { "1, 0, 0; 0, 1, 0; 0, 0, 1", [](const AxisVector& d) { return d; } },
    { "0, -1, 0; 1, 0, 0; 0, 0, 1",
        [](const AxisVector& d) {
            // The matrix sends (a, b, c) to (-b, a, c), so (d.y, -d.x, d.z) comes back as (d.x,
            // d.y, d.z).
            return AxisVector { d.y, -d.x, d.z };
        } },
    { "-1, 0, 0; 0, 1, 0; 0, 0, -1",
        [](const AxisVector& d) {
            return AxisVector { -d.x, d.y, -d.z };
        } },
};

class LevelPoses : public testing::TestWithParam<PoseRow> { };

// Through each mount matrix the sensor may sit behind, the same pose and angles.
TEST_P(LevelPoses, GiveThePoseAndItsAnglesThroughTheMountMatrix)
{
    for (const Mounted& mounted : kMounts) {
        std::string error;
        const auto mount = MountMatrix::Parse(mounted.matrix, error);
        ASSERT_TRUE(mount) << error;
        const auto elevations = ElevationsOf(mount->Apply(mounted.sensor(GetParam().device)));
        ASSERT_TRUE(elevations);
        const LevelAngles angles = LevelMath::Angles(*elevations, {});
        EXPECT_EQ(angles.pose, GetParam().pose) << mounted.matrix;
        EXPECT_NEAR(angles.x, GetParam().x, 1e-9) << mounted.matrix;
        EXPECT_NEAR(angles.y, GetParam().y, 1e-9) << mounted.matrix;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelPoses,
    testing::Values(PoseRow { "Flat", LyingFlat(0, 0), LevelPose::Flat, 0, 0 },
        PoseRow { "FlatTilted", LyingFlat(1.5, -0.7), LevelPose::Flat, 1.5, -0.7 },
        PoseRow { "BottomEdge", OnEdge(LevelPose::BottomEdge, 3), LevelPose::BottomEdge, 3, 0 },
        PoseRow { "TopEdgeUpsideDown", OnEdge(LevelPose::TopEdge, -2), LevelPose::TopEdge, -2, 0 },
        PoseRow { "LeftEdge", OnEdge(LevelPose::LeftEdge, 3), LevelPose::LeftEdge, 3, 0 },
        PoseRow { "RightEdge", OnEdge(LevelPose::RightEdge, -4.25), LevelPose::RightEdge, -4.25, 0 },
        PoseRow { "FaceDown", AxisVector { 0, 0, -kGravity }, LevelPose::FaceDown, 0, 0 },
        PoseRow { "FortyFourFromFlat", FromFlat(44), LevelPose::Flat, 0, 44 },
        PoseRow { "FortySixFromFlat", FromFlat(46), LevelPose::BottomEdge, 0, 0 }),
    [](const testing::TestParamInfo<PoseRow>& info) { return std::string(info.param.name); });

TEST(LevelMathTest, AReadingWithNoDirectionHasNoElevations)
{
    EXPECT_FALSE(ElevationsOf({ 0, 0, 0 }));
    EXPECT_FALSE(ElevationsOf({ NAN, 0, 9.8 }));
    EXPECT_FALSE(ElevationsOf({ 0, INFINITY, 0 }));
}

// The sensor sits turned by `degrees` about each of the device's axes.
AxisVector Misread(const AxisVector& up, double degrees)
{
    // The turns follow one another about x, y and z, each working on the result of the one before.
    // With 0.7 degree a level surface reads about 0.71 in x and -0.69 in y, because the turns mix
    // the axes slightly.
    const double c = std::cos(Radians(degrees));
    const double s = std::sin(Radians(degrees));
    const AxisVector aboutX { up.x, c * up.y - s * up.z, s * up.y + c * up.z };
    const AxisVector aboutY { c * aboutX.x + s * aboutX.z, aboutX.y, -s * aboutX.x + c * aboutX.z };
    return { c * aboutY.x - s * aboutY.y, s * aboutY.x + c * aboutY.y, aboutY.z };
}

// Turned 180 degrees about the vertical where it lies: the device's x and z, or x and y, reverse.
AxisVector TurnedFlat(const AxisVector& up) { return { -up.x, -up.y, up.z }; }
AxisVector TurnedOnEdge(const AxisVector& up) { return { -up.x, up.y, -up.z }; }

LevelAngles Read(const AxisVector& reading, const LevelZero& zero = {})
{
    // The elevations are dereferenced unchecked, so the reading must have a direction.
    return LevelMath::Angles(*ElevationsOf(reading), zero);
}

struct CalibrationRow {
    const char* name;
    AxisVector surface; // the true upward reading on the surface
    AxisVector (*turn)(const AxisVector&);
    double x;
    double y;
};

void PrintTo(const CalibrationRow& row, std::ostream* out) { *out << row.name; }

class TwoPositionCalibration : public testing::TestWithParam<CalibrationRow> { };

// A sensor 0.7 degree off reads the surface itself once calibrated on it: 0.00 where it is level.
TEST_P(TwoPositionCalibration, RemovesAPlantedZeroError)
{
    constexpr double kPlanted = 0.7;
    const CalibrationRow& row = GetParam();
    const AxisVector first = Misread(row.surface, kPlanted);
    const AxisVector turned = Misread(row.turn(row.surface), kPlanted);
    // The two raw readings together must be clearly off, or the checks below would pass with no
    // error to remove.
    EXPECT_GT(LevelMath::Off(Read(first)) + LevelMath::Off(Read(turned)), 1.0);

    // Turning reverses the slope of the surface but not the error of the sensor, so half the sum
    // of the two readings is the error. For a slope of 0.4 and an error of 0.7 they are about 1.1
    // and 0.3, whose mean is 0.7.
    const auto zero = LevelMath::TwoPositionZero(Read(first), Read(turned), {});
    ASSERT_TRUE(zero);
    const LevelAngles after = Read(first, *zero);
    EXPECT_NEAR(after.x, row.x, 0.01);
    EXPECT_NEAR(after.y, row.y, 0.01);
    const LevelAngles afterTurning = Read(turned, *zero);
    EXPECT_NEAR(afterTurning.x, -row.x, 0.01);
    EXPECT_NEAR(afterTurning.y, -row.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Rows, TwoPositionCalibration,
    testing::Values(CalibrationRow { "LevelSurface", LyingFlat(0, 0), TurnedFlat, 0, 0 },
        CalibrationRow { "SlopedSurface", LyingFlat(0.4, -0.3), TurnedFlat, 0.4, -0.3 },
        CalibrationRow { "LevelShelf", OnEdge(LevelPose::BottomEdge, 0), TurnedOnEdge, 0, 0 },
        CalibrationRow { "SlopedShelf", OnEdge(LevelPose::BottomEdge, 0.5), TurnedOnEdge, 0.5, 0 }),
    [](const testing::TestParamInfo<CalibrationRow>& info) { return std::string(info.param.name); });

TEST(LevelMathTest, CalibratingOnAnEdgeKeepsTheFlatZeroAndTheOtherWayRound)
{
    const LevelZero before { 0.3, -0.2, 0.6 };
    // The means are (1.0 + 0.0) / 2 = 0.5 and (0.5 - 0.1) / 2 = 0.2. They replace the old 0.3 and
    // -0.2 and are not added to them, while the edge zero of 0.6 is carried over.
    const auto flat = LevelMath::TwoPositionZero({ LevelPose::Flat, 1.0, 0.5 }, { LevelPose::Flat, 0.0, -0.1 }, before);
    ASSERT_TRUE(flat);
    EXPECT_DOUBLE_EQ(flat->x, 0.5);
    EXPECT_DOUBLE_EQ(flat->y, 0.2);
    EXPECT_DOUBLE_EQ(flat->edge, 0.6);
    const auto edge
        = LevelMath::TwoPositionZero({ LevelPose::LeftEdge, 1.0, 0 }, { LevelPose::LeftEdge, 0.5, 0 }, before);
    ASSERT_TRUE(edge);
    EXPECT_DOUBLE_EQ(edge->edge, 0.75);
    EXPECT_DOUBLE_EQ(edge->x, 0.3);
}

TEST(LevelMathTest, TwoPositionsInDifferentPosesOrFaceDownGiveNoZero)
{
    EXPECT_FALSE(LevelMath::TwoPositionZero({ LevelPose::Flat, 0, 0 }, { LevelPose::BottomEdge, 0, 0 }, {}));
    EXPECT_FALSE(LevelMath::TwoPositionZero({ LevelPose::FaceDown, 0, 0 }, { LevelPose::FaceDown, 0, 0 }, {}));
}

struct GreenRow {
    LevelAngles angles;
    bool level;
};

class GreenThreshold : public testing::TestWithParam<GreenRow> { };

// Every shown angle within 0.1 degree: the other flat axis counts, an edge's unused y does not.
TEST_P(GreenThreshold, IsLevelWithinATenthOfADegree)
{
    EXPECT_EQ(LevelMath::IsLevel(GetParam().angles), GetParam().level);
}

// The rows near the limit stay 0.0001 to either side of it, so rounding cannot decide them.
// FaceDown is not level even with both angles at zero.
INSTANTIATE_TEST_SUITE_P(Rows, GreenThreshold,
    testing::Values(GreenRow { { LevelPose::Flat, 0, 0 }, true },
        GreenRow { { LevelPose::Flat, 0.0999, -0.0999 }, true }, GreenRow { { LevelPose::Flat, -0.1001, 0 }, false },
        GreenRow { { LevelPose::Flat, 0.05, 0.1001 }, false }, GreenRow { { LevelPose::BottomEdge, -0.0999, 0 }, true },
        GreenRow { { LevelPose::RightEdge, 0.1001, 0 }, false }, GreenRow { { LevelPose::FaceDown, 0, 0 }, false }));

// One arrival per visit: a jitter across the threshold does not sound again, a real departure does.
TEST(LevelArrivalTest, SaysEachArrivalOnce)
{
    LevelArrival arrival;
    const auto flat = [](double x) { return LevelAngles { LevelPose::Flat, x, 0 }; };
    EXPECT_FALSE(arrival.Add(flat(1.0)));
    EXPECT_TRUE(arrival.Add(flat(0.05)));
    EXPECT_FALSE(arrival.Add(flat(0.0)));
    // 0.15 is outside the green but not far enough to end the visit, so 0.08 stays silent. 0.5
    // does end it, and -0.02 counts as a new arrival.
    EXPECT_FALSE(arrival.Add(flat(0.15)));
    EXPECT_FALSE(arrival.Add(flat(0.08)));
    EXPECT_FALSE(arrival.Add(flat(0.5)));
    EXPECT_TRUE(arrival.Add(flat(-0.02)));
}

}
