/*
 * Drives CTiltSight through its steps: Start with a known length, LockAngle for the top and then
 * for a lower foot, and Result, which holds a height and distance pair once both angles are
 * locked. TakeBack walks the same steps backwards, and the level step supplies an offset that is
 * subtracted from later angles. The expected lengths come from tangents of the locked angles.
 */
#include "measure/CTiltSight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

MountainSettings Known(KnownLength known, double length)
{
    MountainSettings settings;
    // The conditional picks the field itself, so the length is assigned to the one that belongs to
    // the method; the other keeps its default.
    settings.MountainMethod = known;
    (known == KnownLength::Height ? settings.MountainHeight : settings.MountainDistance) = length;
    return settings;
}

TEST(CTiltSightTest, LocksTheTopThenTheFootAndRefusesAFootNotBelowTheTop)
{
    CTiltSight sight;
    sight.Start(Known(KnownLength::Distance, 20.0), 0.0);
    EXPECT_EQ(sight.LockAngle(30.0), CTiltSight::Lock::Accepted);
    // An equal angle is refused just like a higher one, and neither refusal disturbs the locked
    // top: -10 still completes the pair. After that a further angle is ignored, and the foot stays
    // at -10.
    EXPECT_EQ(sight.LockAngle(30.0), CTiltSight::Lock::Refused);
    EXPECT_EQ(sight.LockAngle(45.0), CTiltSight::Lock::Refused);
    EXPECT_FALSE(sight.Result());
    EXPECT_EQ(sight.LockAngle(-10.0), CTiltSight::Lock::Completed);
    EXPECT_EQ(sight.LockAngle(-20.0), CTiltSight::Lock::Ignored);
    EXPECT_EQ(sight.Foot(), -10.0);
}

TEST(CTiltSightTest, ButtonTwoTakesBackTheNewestAngleFirst)
{
    CTiltSight sight;
    sight.Start(Known(KnownLength::Distance, 20.0), 0.0);
    EXPECT_FALSE(sight.TakeBack());
    sight.LockAngle(30.0);
    sight.LockAngle(-10.0);
    EXPECT_TRUE(sight.TakeBack());
    EXPECT_EQ(sight.Top(), 30.0);
    EXPECT_FALSE(sight.Foot());
    EXPECT_TRUE(sight.TakeBack());
    EXPECT_FALSE(sight.Top());
    EXPECT_EQ(sight.CurrentStep(), CTiltSight::Step::Top);
}

struct ResultRow {
    const char* name;
    KnownLength known;
    double length;
    double top;
    double foot;
    double height;
    double distance;
};

void PrintTo(const ResultRow& row, std::ostream* out) { *out << row.name; }

class CTiltSightResult : public testing::TestWithParam<ResultRow> { };

// D x (tan T - tan B) and H / (tan T - tan B), from the angles as measured.
TEST_P(CTiltSightResult, UsesTheSolversFormulasOnTheAnglesThemselves)
{
    const ResultRow& row = GetParam();
    CTiltSight sight;
    sight.Start(Known(row.known, row.length), 0.0);
    sight.LockAngle(row.top);
    sight.LockAngle(row.foot);
    const auto result = sight.Result();
    ASSERT_TRUE(result);
    EXPECT_NEAR(result->first, row.height, 1e-9);
    EXPECT_NEAR(result->second, row.distance, 1e-9);
}

const double kTan30 = std::tan(30.0 * 0.017453292519444445);
const double kTan10 = std::tan(10.0 * 0.017453292519444445);

// An angle below the horizon has a negative tangent, so 30 and -10 add up: 20 x (0.5774 + 0.1763)
// = 15.07. With both angles above the horizon the tangents subtract, and 10 x (0.5774 - 0.1763)
// gives 4.01.
INSTANTIATE_TEST_SUITE_P(Rows, CTiltSightResult,
    testing::Values(
        ResultRow { "HeightAt20", KnownLength::Distance, 20.0, 30.0, -10.0, 20.0 * (kTan30 + kTan10), 20.0 },
        ResultRow { "DistanceFromAHeight", KnownLength::Height, 15.0, 30.0, -10.0, 15.0, 15.0 / (kTan30 + kTan10) },
        ResultRow { "BothAbove", KnownLength::Distance, 10.0, 30.0, 10.0, 10.0 * (kTan30 - kTan10), 10.0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CTiltSightTest, ANegativeKnownLengthGivesNoResult)
{
    CTiltSight sight;
    sight.Start(Known(KnownLength::Height, -1.0), 0.0);
    sight.LockAngle(30.0);
    sight.LockAngle(-10.0);
    EXPECT_FALSE(sight.Result());
}

TEST(CTiltSightTest, TheLevelStepHandsBackBothReadingsAndTheOffsetCorrectsLaterAngles)
{
    CTiltSight sight;
    sight.Start(Known(KnownLength::Distance, 20.0), 0.0);
    sight.LockAngle(12.0);
    sight.BeginLevel();
    EXPECT_FALSE(sight.LevelReading(1.5));
    const auto readings = sight.LevelReading(0.5);
    ASSERT_TRUE(readings);
    EXPECT_EQ(*readings, std::pair(1.5, 0.5));
    // The sight only hands the two readings back; the caller supplies the offset, here their mean,
    // (1.5 + 0.5) / 2. Accepting it also drops the top locked earlier, and 31 is then corrected to
    // 31 - 1 = 30.
    sight.AcceptOffset(1.0);
    EXPECT_EQ(sight.CurrentStep(), CTiltSight::Step::Top);
    EXPECT_FALSE(sight.Top());
    EXPECT_EQ(sight.Corrected(31.0), 30.0);
}

}
