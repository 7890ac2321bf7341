/*
 * Checks how a measurement is prepared before the user touches the screen. Seeding gives the
 * solver the known length and clears old points, placing sight lines turns two angles into four
 * points, and starting from the settings does both but places lines only for manual angles. The
 * last fixture then paints and taps a real measuring screen on the prepared solver, to show that
 * the prepared state gives the right first picture and the right reaction to taps.
 */
#include "measure/CMeasurementSetup.h"

#include "MeasureTestSupport.h"
#include "measure/CMeasurementScreen.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace WorkedTrace;

constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 320;
constexpr LengthUnit kMeter = LengthUnit::Metre;

// `method` is the input; `known` and `length` are what the solver must report afterwards.
struct SeedCase {
    std::string name;
    KnownLength method;
    int known;
    double length;
};

void PrintTo(const SeedCase& row, std::ostream* out) { *out << row.name; }

class CMeasurementSetupSeedTest : public testing::TestWithParam<SeedCase> { };

TEST_P(CMeasurementSetupSeedTest, SeedsKnownLengthAndClearsPoints)
{
    const SeedCase& row = GetParam();
    CSightSolver solver;
    // Starts with four placed points, so that the check for empty points below proves they were
    // cleared.
    solver.SetPoints({ 30, 200 }, { 200, 120 }, { 30, 210 }, { 200, 250 });
    // The height (50) and the distance (100) differ, so the length read back tells which of the
    // two was taken.
    CMeasurementSetup::Seed(solver, row.method, 50.0, 100.0);
    EXPECT_EQ(solver.Known(), row.known);
    double known = 0.0;
    if (row.known == CSightSolver::KNOWN_HEIGHT)
        solver.GetHeight(&known);
    else
        solver.GetDistance(&known);
    EXPECT_EQ(known, row.length);
    for (CPoint point : { solver.TopLeft(), solver.TopRight(), solver.BottomLeft(), solver.BottomRight() })
        EXPECT_EQ(point, CPoint {});
}

// Only the Height method selects the height; values outside the enum, 2 and -1 here, fall to the
// distance.
INSTANTIATE_TEST_SUITE_P(Methods, CMeasurementSetupSeedTest,
    testing::Values(SeedCase { "HeightKnown", KnownLength::Height, CSightSolver::KNOWN_HEIGHT, 50.0 },
        SeedCase { "DistanceKnown", KnownLength::Distance, CSightSolver::KNOWN_DISTANCE, 100.0 },
        SeedCase { "AnyOtherMethodKnowsDistance", KnownLength { 2 }, CSightSolver::KNOWN_DISTANCE, 100.0 },
        SeedCase { "NegativeMethodKnowsDistance", KnownLength { -1 }, CSightSolver::KNOWN_DISTANCE, 100.0 }),
    [](const testing::TestParamInfo<SeedCase>& info) { return info.param.name; });

// `eye` is the left end shared by both lines, at column 0 and half the screen height. `topRow` and
// `bottomRow` are where the lines meet the column x = width.
struct AngleCase {
    std::string name;
    double top;
    double bottom;
    int width;
    int height;
    CPoint eye;
    int topRow;
    int bottomRow;
};

void PrintTo(const AngleCase& row, std::ostream* out) { *out << row.name; }

class CMeasurementSetupAngleTest : public testing::TestWithParam<AngleCase> { };

TEST_P(CMeasurementSetupAngleTest, PlacesBothLinesFromTheEye)
{
    const AngleCase& row = GetParam();
    CSightSolver solver;
    CMeasurementSetup::PlaceSightLines(solver, row.top, row.bottom, row.width, row.height);
    EXPECT_EQ(solver.TopLeft(), row.eye);
    EXPECT_EQ(solver.BottomLeft(), row.eye);
    EXPECT_EQ(solver.TopRight(), (CPoint { row.width, row.topRow }));
    EXPECT_EQ(solver.BottomRight(), (CPoint { row.width, row.bottomRow }));
    EXPECT_TRUE(solver.IsComplete());
}

INSTANTIATE_TEST_SUITE_P(Angles, CMeasurementSetupAngleTest,
    testing::Values(AngleCase { "ThirtyAndMinusTen", 30.0, -10.0, 240, 320, { 0, 160 }, 21, 202 },
        AngleCase { "Level", 0.0, 0.0, 240, 320, { 0, 160 }, 160, 160 },
        AngleCase { "LargerScreenOddHeight", 30.0, -10.0, 480, 641, { 0, 320 }, 42, 404 },
        AngleCase {
            "StraightUpClampsToTopmostRow", 90.0, -10.0, 240, 320, { 0, 160 }, std::numeric_limits<int>::min(), 202 },
        AngleCase {
            "StraightDownClampsToLowestRow", 30.0, -90.0, 240, 320, { 0, 160 }, 21, std::numeric_limits<int>::max() }),
    [](const testing::TestParamInfo<AngleCase>& info) { return info.param.name; });

struct StartCase {
    std::string name;
    AngleSource angleMethod;
    bool placed;
};

void PrintTo(const StartCase& row, std::ostream* out) { *out << row.name; }

class CMeasurementSetupStartTest : public testing::TestWithParam<StartCase> { };

TEST_P(CMeasurementSetupStartTest, PlacesLinesOnlyForManualAngles)
{
    MountainSettings settings;
    settings.AngleMethod = GetParam().angleMethod;
    settings.AngleTop = 30.0;
    settings.AngleBottom = -10.0;
    CSightSolver solver;
    // A point left from an earlier measurement; without manual angles it must be gone after the
    // start, so the top right point is expected empty.
    solver.AddPoint({ 200, 120 });
    CMeasurementSetup::StartFromSettings(solver, settings, kScreenWidth, kScreenHeight);
    EXPECT_EQ(solver.IsComplete() != 0, GetParam().placed);
    EXPECT_EQ(solver.TopRight(), (GetParam().placed ? CPoint { 240, 21 } : CPoint {}));
}

// Only the Manual value places lines; a number outside the enum behaves as Automatic.
INSTANTIATE_TEST_SUITE_P(AngleMethods, CMeasurementSetupStartTest,
    testing::Values(StartCase { "Automatic", AngleSource::Automatic, false },
        StartCase { "Manual", AngleSource::Manual, true },
        StartCase { "AnyOtherIsAutomatic", AngleSource { 2 }, false }),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

class CMeasurementSetupScreenTest : public testing::Test {
protected:
    // Makes a new screen for each paint; what carries over between paints and taps is in the
    // solver and the settings.
    std::vector<std::string> Draw()
    {
        CDC dc;
        CMeasurementScreen(m_solver, m_settings).Draw(dc, kScreenWidth, kScreenHeight);
        return dc.Trace();
    }

    CSightSolver m_solver;
    MountainSettings m_settings;
};

// Manual angles show the result at the first paint, and taps are ignored from then on.
TEST_F(CMeasurementSetupScreenTest, ManualAnglesShowResultAtOnce)
{
    m_settings.MountainMethod = KnownLength::Distance;
    m_settings.MountainDistance = 100.0;
    m_settings.UnitDistance = kMeter;
    m_settings.UnitResult = kMeter;
    m_settings.AngleMethod = AngleSource::Manual;
    m_settings.AngleTop = 30.0;
    m_settings.AngleBottom = -10.0;
    CMeasurementSetup::StartFromSettings(m_solver, m_settings, kScreenWidth, kScreenHeight);
    // The result comes from whole pixel rows, not from the angles in the settings. Rows 21 and 202
    // lie 139 above and 42 below the eye at row 160, so the angles read 30.08 and -9.93, and the
    // height is 100 * (139 + 42) / 240 = 75.42 m.
    const std::vector<std::string> expected { LineA("Distance(100.00meter)->Height"),
        "ellipse 236 17 244 25 ff0000 ff0000", "ellipse -4 156 4 164 ff0000 ff0000", "line 0 160 240 21 dash ff0000",
        "ellipse 236 198 244 206 ff0000 ff0000", "ellipse -4 156 4 164 ff0000 ff0000",
        LineA("Distance(100.00meter)->Height(75.42meter)"),
        R"x(text 0 25 240 40 32 ff0000 "Angle:40.00(T=30.08\",B=-9.93\")")x", "line 0 160 240 202 dash ff0000" };
    EXPECT_EQ(Draw(), expected);

    // Neither the right nor the wrong sound may be played: a tap on a complete measurement is
    // ignored, not refused.
    SoundLog log;
    CMeasurementScreen(m_solver, m_settings).OnTap({ 100, 100 });
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CMeasurementSetupScreenTest, LevelAnglesWithKnownHeightGiveInfiniteDistance)
{
    // The angles keep their default of zero, so both lines are level and the distance is 5 / 0.
    m_settings.MountainHeight = 5.0;
    m_settings.AngleMethod = AngleSource::Manual;
    CMeasurementSetup::StartFromSettings(m_solver, m_settings, kScreenWidth, kScreenHeight);
    const std::vector<std::string> trace = Draw();
    // Entry 6 follows the heading, two marks, the top line and two more marks. at() throws when
    // the trace is shorter, which fails the test instead of reading past the end.
    EXPECT_EQ(trace.at(6), LineA("Height(5.00cm)->Distance(infcm)"));
}

// Nothing stored yet: every field reads as zero, so a height of 0 cm is known.
TEST_F(CMeasurementSetupScreenTest, FirstRunKnowsZeroHeight)
{
    CMeasurementSetup::StartFromSettings(m_solver, m_settings, kScreenWidth, kScreenHeight);
    EXPECT_EQ(Draw(), std::vector<std::string> { LineA("Height(0.00cm)->Distance(?)") });

    SoundLog log;
    // Each tap goes through a new screen, yet the four points add up because they are kept in the
    // solver. The slopes sum to 120 / 170, so a zero height gives a distance of exactly 0.00.
    for (CPoint tap : { CPoint { 200, 120 }, CPoint { 30, 200 }, CPoint { 200, 250 }, CPoint { 30, 210 } })
        CMeasurementScreen(m_solver, m_settings).OnTap(tap);
    EXPECT_EQ(Draw().at(6), LineA("Height(0.00cm)->Distance(0.00cm)"));
}

}
