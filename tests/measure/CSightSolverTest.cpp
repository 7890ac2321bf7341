/*
 * Checks CSightSolver through its public calls. Points go in by AddPoint, which may refuse them,
 * or by SetPoints. One known length goes in by SetDistance or SetHeight, and the two angles and
 * the other length come out. The expected numbers rest on one relation: height is distance times
 * the difference of the two line slopes. An unplaced point reads as (0, 0), and several cases
 * depend on that. Each test builds its own solver, so their order does not matter.
 */
#include "measure/CSightSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int kMinInt = std::numeric_limits<int>::min();
constexpr int kMaxInt = std::numeric_limits<int>::max();

// The taps of the worked example: P2, P1, P4, P3.
const std::vector<CPoint> kWorkedTaps { { 200, 120 }, { 30, 200 }, { 200, 250 }, { 30, 210 } };

// Ignores what AddPoint returns, so a refused tap would show only as a wrong point later. The taps
// must therefore keep the placement order: the right end of a line first, then its left end, top
// line before bottom line.
CSightSolver SolverWithTaps(const std::vector<CPoint>& taps)
{
    CSightSolver solver;
    for (CPoint tap : taps)
        solver.AddPoint(tap);
    return solver;
}

TEST(CSightSolverTest, WorkedExampleAngles)
{
    const CSightSolver solver = SolverWithTaps(kWorkedTaps);
    EXPECT_TRUE(solver.IsComplete());
    // With y growing downwards, the top line from (30, 200) to (200, 120) rises 80 over a run of
    // 170, and atan(80 / 170) is 25.20 degrees. The bottom line falls 40 over the same run, hence
    // -13.24.
    EXPECT_DOUBLE_EQ(solver.GetTopAngle(), 25.20112364619537);
    EXPECT_DOUBLE_EQ(solver.GetBottomAngle(), -13.240519915565645);
}

TEST(CSightSolverTest, WorkedExampleHeightFromDistance)
{
    CSightSolver solver = SolverWithTaps(kWorkedTaps);
    solver.SetDistance(10.0);
    double height = 0.0;
    double distance = 0.0;
    ASSERT_TRUE(solver.GetHeight(&height));
    ASSERT_TRUE(solver.GetDistance(&distance));
    // The slopes differ by 80 / 170 + 40 / 170 = 120 / 170, and 10 times that is 7.0588. The next
    // test divides instead: 50 / (120 / 170) = 70.8333.
    EXPECT_DOUBLE_EQ(height, 7.0588235294117645);
    EXPECT_EQ(distance, 10.0);
}

TEST(CSightSolverTest, WorkedExampleDistanceFromHeight)
{
    CSightSolver solver = SolverWithTaps(kWorkedTaps);
    solver.SetHeight(50.0);
    double height = 0.0;
    double distance = 0.0;
    ASSERT_TRUE(solver.GetHeight(&height));
    ASSERT_TRUE(solver.GetDistance(&distance));
    EXPECT_EQ(height, 50.0);
    EXPECT_DOUBLE_EQ(distance, 70.83333333333333);
}

struct TapCase {
    std::string name;
    std::vector<CPoint> taps;
    std::vector<int> accepted;
    CPoint topLeft;
    CPoint topRight;
    CPoint bottomLeft;
    CPoint bottomRight;
};

void PrintTo(const TapCase& row, std::ostream* out) { *out << row.name; }

class CSightSolverTapTest : public testing::TestWithParam<TapCase> { };

// Refused taps stay in the sequence, so the final points also show that a refusal changes nothing
// and that a later tap can still fill the same place.
TEST_P(CSightSolverTapTest, PlacesOrRefuses)
{
    const TapCase& row = GetParam();
    CSightSolver solver;
    std::vector<int> accepted;
    for (CPoint tap : row.taps)
        accepted.push_back(solver.AddPoint(tap) ? 1 : 0);
    EXPECT_EQ(accepted, row.accepted);
    EXPECT_EQ(solver.TopLeft(), row.topLeft);
    EXPECT_EQ(solver.TopRight(), row.topRight);
    EXPECT_EQ(solver.BottomLeft(), row.bottomLeft);
    EXPECT_EQ(solver.BottomRight(), row.bottomRight);
}

// A left end is compared with the right end of its own line by x alone, and equality is refused:
// after (200, 120), x = 200 fails and 199 passes. The third tap starts the bottom line and may lie
// anywhere. A tap on (0, 0) is accepted but still reads as unplaced, so the next tap, (50, 60),
// becomes the top right point and not the top left.
INSTANTIATE_TEST_SUITE_P(Taps, CSightSolverTapTest,
    testing::Values(TapCase { "EyeSideMustLieStrictlyLeft", { { 200, 120 }, { 200, 50 }, { 199, 50 } }, { 1, 0, 1 },
                        { 199, 50 }, { 200, 120 }, {}, {} },
        TapCase { "ThirdTapAnywhere", { { 200, 120 }, { 30, 200 }, { 500, 900 } }, { 1, 1, 1 }, { 30, 200 },
            { 200, 120 }, {}, { 500, 900 } },
        TapCase { "FourthTapMustLieLeftOfThird",
            { { 200, 120 }, { 30, 200 }, { 200, 250 }, { 200, 210 }, { 250, 210 }, { 30, 210 } }, { 1, 1, 1, 0, 0, 1 },
            { 30, 200 }, { 200, 120 }, { 30, 210 }, { 200, 250 } },
        TapCase { "RefusedWhenComplete", { { 200, 120 }, { 30, 200 }, { 200, 250 }, { 30, 210 }, { 10, 10 } },
            { 1, 1, 1, 1, 0 }, { 30, 200 }, { 200, 120 }, { 30, 210 }, { 200, 250 } },
        TapCase { "OriginAcceptedButLeavesSlotEmpty", { { 0, 0 }, { 50, 60 } }, { 1, 1 }, {}, { 50, 60 }, {}, {} },
        TapCase { "YNeverTested", { { 200, 120 }, { 30, 120 }, { 200, -5 }, { 199, -5 } }, { 1, 1, 1, 1 }, { 30, 120 },
            { 200, 120 }, { 199, -5 }, { 200, -5 } }),
    [](const testing::TestParamInfo<TapCase>& info) { return info.param.name; });

TEST(CSightSolverTest, RemoveLastPointTakesPointsBackNewestFirst)
{
    CSightSolver solver = SolverWithTaps(kWorkedTaps);
    const std::vector<CPoint (CSightSolver::*)() const> order { &CSightSolver::BottomLeft, &CSightSolver::BottomRight,
        &CSightSolver::TopLeft, &CSightSolver::TopRight };
    for (auto point : order) {
        // The point must be there before the removal, or the check after it would pass for a point
        // that was never placed.
        ASSERT_NE((solver.*point)(), CPoint {});
        EXPECT_TRUE(solver.RemoveLastPoint());
        EXPECT_EQ((solver.*point)(), CPoint {});
    }
    EXPECT_FALSE(solver.RemoveLastPoint());
}

struct NudgeCase {
    std::string name;
    CPoint topLeft, topRight, bottomLeft, bottomRight;
    int horizontal;
    int delta;
    int succeeds;
    CPoint expectedTopLeft, expectedBottomLeft;
};

void PrintTo(const NudgeCase& row, std::ostream* out) { *out << row.name; }

class CSightSolverNudgeTest : public testing::TestWithParam<NudgeCase> { };

TEST_P(CSightSolverNudgeTest, MovesTheNewestPoint)
{
    const NudgeCase& row = GetParam();
    CSightSolver solver;
    // SetPoints skips AddPoint's left-of-right test, which the row with kMaxInt as the bottom left
    // x needs.
    solver.SetPoints(row.topLeft, row.topRight, row.bottomLeft, row.bottomRight);
    EXPECT_EQ(solver.NudgeLastPoint(row.horizontal, row.delta) ? 1 : 0, row.succeeds);
    EXPECT_EQ(solver.TopLeft(), row.expectedTopLeft);
    EXPECT_EQ(solver.BottomLeft(), row.expectedBottomLeft);
}

// The newest point is the last one in tap order: the top left after two taps, the bottom left
// after four. At either end of the int range the coordinate stays put and the call still returns
// true, so true does not mean that the point moved.
INSTANTIATE_TEST_SUITE_P(Nudges, CSightSolverNudgeTest,
    testing::Values(NudgeCase { "AfterTwoTapsRight", { 30, 200 }, { 200, 120 }, {}, {}, 1, 1, 1, { 31, 200 }, {} },
        NudgeCase { "AfterFourTapsUp", { 30, 200 }, { 200, 120 }, { 30, 210 }, { 200, 250 }, 0, -1, 1, { 30, 200 },
            { 30, 209 } },
        NudgeCase { "OntoOriginEmptiesThePoint", { 1, 0 }, { 200, 120 }, {}, {}, 1, -1, 1, {}, {} },
        NudgeCase { "NothingPlaced", {}, {}, {}, {}, 1, 1, 0, {}, {} },
        NudgeCase { "StopsAtTheLargestInt", { 30, 200 }, { 200, 120 }, { kMaxInt, 5 }, { 200, 250 }, 1, 1, 1,
            { 30, 200 }, { kMaxInt, 5 } },
        NudgeCase { "StopsAtTheSmallestInt", { 30, 200 }, { 200, 120 }, { 30, kMinInt }, { 200, 250 }, 0, -1, 1,
            { 30, 200 }, { 30, kMinInt } }),
    [](const testing::TestParamInfo<NudgeCase>& info) { return info.param.name; });

TEST(CSightSolverTest, ReadyWhileBothLinesRunLeftToRightOrStandVertical)
{
    CSightSolver solver;
    solver.SetPoints({ 200, 200 }, { 200, 120 }, { 30, 210 }, { 200, 250 });
    EXPECT_TRUE(solver.IsReady());
    // One pixel is enough: 201 against 200 runs right to left, while the equal x above still
    // counts as ready.
    solver.SetPoints({ 201, 200 }, { 200, 120 }, { 30, 210 }, { 200, 250 });
    EXPECT_FALSE(solver.IsReady());
    solver.SetPoints({ 30, 200 }, { 200, 120 }, { 201, 210 }, { 200, 250 });
    EXPECT_FALSE(solver.IsReady());
}

TEST(CSightSolverTest, ComputedLengthFailsWhenNotReadyAndKeepsItsCache)
{
    CSightSolver solver = SolverWithTaps(kWorkedTaps);
    solver.SetDistance(10.0);
    double height = 0.0;
    ASSERT_TRUE(solver.GetHeight(&height));
    solver.SetPoints({ 201, 200 }, { 200, 120 }, { 30, 210 }, { 200, 250 });
    double refused = -1.0;
    EXPECT_FALSE(solver.GetHeight(&refused));
    EXPECT_EQ(refused, -1.0);
    // The points are still reversed, but a height that was set needs no computing, so it is
    // returned all the same.
    solver.SetHeight(3.0);
    EXPECT_TRUE(solver.GetHeight(&height));
    EXPECT_EQ(height, 3.0);
}

TEST(CSightSolverTest, NegativeKnownLengthGivesNoResult)
{
    CSightSolver solver = SolverWithTaps(kWorkedTaps);
    solver.SetHeight(-1.0);
    double distance = 42.0;
    double height = 0.0;
    EXPECT_FALSE(solver.GetDistance(&distance));
    EXPECT_EQ(distance, 42.0);
    // A known length is handed back as it was set, even when negative; only the length derived
    // from it is refused.
    EXPECT_TRUE(solver.GetHeight(&height));
    EXPECT_EQ(height, -1.0);
    solver.SetDistance(-1.0);
    EXPECT_FALSE(solver.GetHeight(&height));
    EXPECT_FALSE(solver.HeightFromDistance(&height, -0.5));
}

TEST(CSightSolverTest, ZeroKnownLengthGivesZero)
{
    CSightSolver solver = SolverWithTaps(kWorkedTaps);
    solver.SetHeight(0.0);
    double distance = 1.0;
    ASSERT_TRUE(solver.GetDistance(&distance));
    EXPECT_EQ(distance, 0.0);
}

TEST(CSightSolverTest, KnownHeightNeedsNoPoints)
{
    CSightSolver solver;
    solver.SetHeight(5.0);
    double height = 0.0;
    double distance = 0.0;
    EXPECT_TRUE(solver.GetHeight(&height));
    EXPECT_EQ(height, 5.0);
    // All four points are (0, 0) here, so both slopes are 0 / 0. Equal x does not count as a
    // failure, so the call returns true with NaN: a caller must not take true to mean a finite
    // value.
    EXPECT_TRUE(solver.GetDistance(&distance));
    EXPECT_TRUE(std::isnan(distance));
}

TEST(CSightSolverTest, SetupKeepsTheKnownLengthWhenPointsAreReset)
{
    CSightSolver solver = SolverWithTaps(kWorkedTaps);
    solver.SetDistance(10.0);
    solver.ResetPoints();
    EXPECT_EQ(solver.Known(), CSightSolver::KNOWN_DISTANCE);
    EXPECT_FALSE(solver.IsComplete());
    EXPECT_EQ(solver.TopRight(), CPoint {});
    double distance = 0.0;
    EXPECT_TRUE(solver.GetDistance(&distance));
    EXPECT_EQ(distance, 10.0);
}

// Degenerate lines are not guarded: the infinite or undefined values are passed on.
TEST(CSightSolverTest, VerticalLinePassesOnNonFiniteValues)
{
    CSightSolver solver;
    solver.SetPoints({ 200, 200 }, { 200, 120 }, { 30, 210 }, { 200, 250 });
    solver.SetDistance(10.0);
    double height = 0.0;
    ASSERT_TRUE(solver.GetHeight(&height));
    // The top line has no run, so its slope is 80 / 0, infinity in floating point, and 10 times
    // the slope difference stays infinite.
    EXPECT_EQ(height, std::numeric_limits<double>::infinity());
    // A right angle, give or take the ten-decimal pi of the degree factor.
    EXPECT_NEAR(solver.GetTopAngle(), 90.0, 1e-8);
}

TEST(CSightSolverTest, ParallelLinesGiveInfiniteDistance)
{
    CSightSolver solver;
    solver.SetPoints({ 30, 200 }, { 200, 120 }, { 30, 300 }, { 200, 220 });
    solver.SetHeight(50.0);
    double distance = 0.0;
    ASSERT_TRUE(solver.GetDistance(&distance));
    EXPECT_EQ(distance, std::numeric_limits<double>::infinity());
}

// Differences across the whole 32-bit range are formed without overflow.
TEST(CSightSolverTest, ExtremeCoordinatesGiveExactDifferences)
{
    CSightSolver solver;
    // Each difference is 2^32 - 1 in size, too large for an int but exact in a double. Rise and
    // run are equal, so the slopes are 1 and -1.
    solver.SetPoints({ kMinInt, kMaxInt }, { kMaxInt, kMinInt }, { kMinInt, kMinInt }, { kMaxInt, kMaxInt });
    const double diagonal = std::atan(1.0) * 57.29577951471995;
    EXPECT_DOUBLE_EQ(solver.GetTopAngle(), diagonal);
    EXPECT_DOUBLE_EQ(solver.GetBottomAngle(), -diagonal);
}

}
