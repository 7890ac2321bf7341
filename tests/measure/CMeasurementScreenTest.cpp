/*
 * Drives the measuring screen with taps, direction keys and undo, then compares the text trace of
 * a paint and the log of played sounds with expected lines. Points go from the screen into the
 * solver it was given, and drawing reads them back from there, so a test can also plant points in
 * the solver directly and paint without tapping. The table rows cover what a user can do. The
 * fixture at the end covers geometry at the limits, such as vertical and parallel lines and
 * coordinates at the ends of the int range, and the drawing objects a paint must give back.
 */
#include "measure/CMeasurementScreen.h"

#include "MeasureTestSupport.h"
#include "platform/core/KeyCodes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace WorkedTrace;

constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 320;
// Plain ints rather than LengthUnit values, so that a row can also hold a number outside the known
// units, such as 6. In the expected texts 0 reads as cm and 2 as km.
constexpr int kMeter = 1;
constexpr int kFeet = 4;

// Expected for an accepted tap that leaves the measurement incomplete.
const std::string kRightSound = "right.wav 0x20000";
// Expected for a refused tap and for an undo, even an undo with nothing placed.
const std::string kWrongSound = "wrong.wav 0x20000";
// Expected in place of the right sound when the fourth point completes the measurement.
const std::string kEndSound = "End.wav 0x1";

// One user step; `point` counts only for Tap and `key` only for Key, and the test loop ignores the
// other.
struct Action {
    enum Kind { Tap, Key, Undo } kind;
    CPoint point {};
    UINT key { 0 };
};

Action Tap(int x, int y) { return { Action::Tap, { x, y } }; }
Action Key(UINT key) { return { Action::Key, {}, key }; }
Action Undo() { return { Action::Undo }; }

// The order is top right, top left, bottom right, bottom left, so a line's right end comes before
// its left. The top line rises 80 pixels over 170 (25.20 degrees) and the bottom one falls 40 over
// 170 (-13.24). At a distance of 10 m the height is 10 * (80 + 40) / 170 = 7.06 m, or 23.16 feet.
const std::vector<Action> kWorkedTaps { Tap(200, 120), Tap(30, 200), Tap(200, 250), Tap(30, 210) };

std::vector<Action> WorkedTapsThen(std::vector<Action> more)
{
    std::vector<Action> actions = kWorkedTaps;
    actions.insert(actions.end(), more.begin(), more.end());
    return actions;
}

// The length given to the solver and the units to print in. `kind` decides whether `length` is a
// height or a distance; the result is the other one, printed in `unitResult`.
struct Known {
    int kind;
    double length;
    int unitHeight;
    int unitDistance;
    int unitResult;
};

const Known kTenMetersInFeet { CSightSolver::KNOWN_DISTANCE, 10.0, 0, kMeter, kFeet };
const std::string kTenMeters = LineA("Distance(10.00meter)->Height");

// `trace` describes a single paint made after the last action, so it shows only the final state,
// while `sounds` lists what was played over the whole run, in order.
struct ScreenCase {
    std::string name;
    Known known;
    std::vector<Action> actions;
    std::vector<std::string> trace;
    std::vector<std::string> sounds;
};

// GoogleTest finds this through the parameter's namespace; without it a failing row would be shown
// as raw bytes.
void PrintTo(const ScreenCase& row, std::ostream* out) { *out << row.name; }

class CMeasurementScreenTest : public testing::TestWithParam<ScreenCase> { };

TEST_P(CMeasurementScreenTest, DrawsAndSounds)
{
    const ScreenCase& row = GetParam();
    // Declared ahead of the screen and its actions, so the first tap's sound is in the log too.
    SoundLog log;
    CSightSolver solver;
    if (row.known.kind == CSightSolver::KNOWN_HEIGHT)
        solver.SetHeight(row.known.length);
    else
        solver.SetDistance(row.known.length);
    MountainSettings settings;
    // The braces turn the int into the enum without a range check, which is how the row with unit
    // 6 reaches the screen and prints 705.88 with no unit name.
    settings.UnitHeight = LengthUnit { row.known.unitHeight };
    settings.UnitDistance = LengthUnit { row.known.unitDistance };
    settings.UnitResult = LengthUnit { row.known.unitResult };
    CMeasurementScreen screen(solver, settings);
    for (const Action& action : row.actions) {
        if (action.kind == Action::Tap)
            screen.OnTap(action.point);
        else if (action.kind == Action::Key)
            screen.OnDirectionKey(action.key);
        else
            screen.OnUndo();
    }
    CDC dc;
    screen.Draw(dc, kScreenWidth, kScreenHeight);
    EXPECT_EQ(dc.Trace(), row.trace);
    EXPECT_EQ(log.Lines(), row.sounds);
}

// The rows follow the worked example step by step, then vary it. The left key moves the fourth
// point from x = 30 to 29, so the bottom slope becomes 40 / 171 and the height drops from 23.16 to
// 23.11 feet. A second tap at x = 210, right of the first at 200, is refused. With a known height
// of 50 m the distance is 50 / (120 / 170) = 70.83 m, printed as 0.07km. A tap after the fourth
// makes no sound, not even the wrong one.
INSTANTIATE_TEST_SUITE_P(WorkedExample, CMeasurementScreenTest,
    testing::Values(ScreenCase { "BeforeAnyTap", kTenMetersInFeet, {}, { kTenMeters }, {} },
        ScreenCase { "TopLine", kTenMetersInFeet, { Tap(200, 120), Tap(30, 200) },
            { kTenMeters, kMarkP2, kMarkP1, kTopLine }, { kRightSound, kRightSound } },
        ScreenCase { "Complete", kTenMetersInFeet, kWorkedTaps,
            { kTenMeters, kMarkP2, kMarkP1, kTopLine, kMarkP4, kMarkP3,
                LineA("Distance(10.00meter)->Height(23.16feet)"), kAngles, kBottomLine },
            { kRightSound, kRightSound, kRightSound, kEndSound } },
        ScreenCase { "FifthTapIgnoredSilently", kTenMetersInFeet, WorkedTapsThen({ Tap(10, 10) }),
            { kTenMeters, kMarkP2, kMarkP1, kTopLine, kMarkP4, kMarkP3,
                LineA("Distance(10.00meter)->Height(23.16feet)"), kAngles, kBottomLine },
            { kRightSound, kRightSound, kRightSound, kEndSound } },
        ScreenCase { "LeftKeyMovesNewestPoint", kTenMetersInFeet, WorkedTapsThen({ Key(VK_LEFT) }),
            { kTenMeters, kMarkP2, kMarkP1, kTopLine, kMarkP4, "ellipse 25 206 33 214 ff0000 ff0000",
                LineA("Distance(10.00meter)->Height(23.11feet)"),
                R"x(text 0 25 240 40 32 ff0000 "Angle:38.37(T=25.20\",B=-13.17\")")x",
                "line 0 204 240 259 dash ff0000" },
            { kRightSound, kRightSound, kRightSound, kEndSound } },
        ScreenCase { "UndoTakesBackLastPoint", kTenMetersInFeet, WorkedTapsThen({ Undo() }),
            { kTenMeters, kMarkP2, kMarkP1, kTopLine, kMarkP4 },
            { kRightSound, kRightSound, kRightSound, kEndSound, kWrongSound } },
        ScreenCase {
            "UndoWithNothingPlacedStillSounds", kTenMetersInFeet, { Undo() }, { kTenMeters }, { kWrongSound } },
        ScreenCase { "RefusedTap", kTenMetersInFeet, { Tap(200, 120), Tap(210, 100) }, { kTenMeters, kMarkP2 },
            { kRightSound, kWrongSound } },
        ScreenCase { "KnownHeightGivesDistance", { CSightSolver::KNOWN_HEIGHT, 50.0, kMeter, 0, 2 }, kWorkedTaps,
            { LineA("Height(50.00meter)->Distance(?)"), kMarkP2, kMarkP1, kTopLine, kMarkP4, kMarkP3,
                LineA("Height(50.00meter)->Distance(0.07km)"), kAngles, kBottomLine },
            { kRightSound, kRightSound, kRightSound, kEndSound } },
        ScreenCase { "NegativeKnownHeightNeverGivesResult", { CSightSolver::KNOWN_HEIGHT, -5.0, 0, 0, 0 }, kWorkedTaps,
            { LineA("Height(-5.00cm)->Distance(?)"), kMarkP2, kMarkP1, kTopLine, kMarkP4, kMarkP3, kBottomLine },
            { kRightSound, kRightSound, kRightSound, kEndSound } },
        ScreenCase { "UnitOutOfRangeHasNoName", { CSightSolver::KNOWN_DISTANCE, 10.0, 0, kMeter, 6 }, kWorkedTaps,
            { kTenMeters, kMarkP2, kMarkP1, kTopLine, kMarkP4, kMarkP3, LineA("Distance(10.00meter)->Height(705.88)"),
                kAngles, kBottomLine },
            { kRightSound, kRightSound, kRightSound, kEndSound } },
        ScreenCase { "LeftmostColumnBlocksEveryLaterTap", kTenMetersInFeet, { Tap(0, 150), Tap(30, 200) },
            { kTenMeters }, { kRightSound, kWrongSound } },
        ScreenCase { "LastPointOnTopRowDrawsNothingOfIt", kTenMetersInFeet,
            { Tap(200, 120), Tap(30, 200), Tap(200, 250), Tap(30, 0), Tap(10, 10) },
            { kTenMeters, kMarkP2, kMarkP1, kTopLine, kMarkP4 },
            { kRightSound, kRightSound, kRightSound, kEndSound } }),
    [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

// `topLeft` is where the point starting at (30, 200) must end up; rows grow downwards, so Up leads
// to 199.
struct KeyCase {
    std::string name;
    UINT key;
    CPoint topLeft;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

class CMeasurementScreenKeyTest : public testing::TestWithParam<KeyCase> { };

TEST_P(CMeasurementScreenKeyTest, MovesNewestPointOnePixel)
{
    // Only the top pair is set, which makes the top left point the newest. The top right one is
    // checked as well, since a key must not move it.
    CSightSolver solver;
    solver.SetPoints({ 30, 200 }, { 200, 120 }, {}, {});
    const MountainSettings settings;
    CMeasurementScreen(solver, settings).OnDirectionKey(GetParam().key);
    EXPECT_EQ(solver.TopLeft(), GetParam().topLeft);
    EXPECT_EQ(solver.TopRight(), (CPoint { 200, 120 }));
}

INSTANTIATE_TEST_SUITE_P(Keys, CMeasurementScreenKeyTest,
    testing::Values(KeyCase { "Left", VK_LEFT, { 29, 200 } }, KeyCase { "Up", VK_UP, { 30, 199 } },
        KeyCase { "Right", VK_RIGHT, { 31, 200 } }, KeyCase { "Down", VK_DOWN, { 30, 201 } },
        KeyCase { "OtherKey", 0x41, { 30, 200 } }),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// Knows a distance of 10 m and prints heights in feet, as the table above does, but leaves the
// points to the individual test.
class CMeasurementScreenDrawTest : public testing::Test {
protected:
    CMeasurementScreenDrawTest()
    {
        m_solver.SetDistance(10.0);
        m_settings.UnitDistance = LengthUnit { kMeter };
        m_settings.UnitResult = LengthUnit { kFeet };
    }

    std::vector<std::string> Draw()
    {
        CDC dc;
        CMeasurementScreen(m_solver, m_settings).Draw(dc, kScreenWidth, kScreenHeight);
        return dc.Trace();
    }

    CSightSolver m_solver;
    MountainSettings m_settings;
};

// Two points in one column make a vertical sight line; the infinite height is printed as such.
TEST_F(CMeasurementScreenDrawTest, VerticalLineSpansTheScreenHeight)
{
    // Both top points are in column 200, so the slope is infinite and the angle 90.00. The bottom
    // line still gives -13.24, hence a total of 103.24.
    m_solver.SetPoints({ 200, 200 }, { 200, 120 }, { 30, 210 }, { 200, 250 });
    const std::vector<std::string> expected { kTenMeters, kMarkP2, "ellipse 196 196 204 204 ff0000 ff0000",
        "line 200 0 200 320 dash ff0000", kMarkP4, kMarkP3, LineA("Distance(10.00meter)->Height(inffeet)"),
        R"x(text 0 25 240 40 32 ff0000 "Angle:103.24(T=90.00\",B=-13.24\")")x", kBottomLine };
    EXPECT_EQ(Draw(), expected);
}

// Both sight lines at the same slope with a zero height: 0 / 0 has its sign bit set, yet reads "nan".
TEST_F(CMeasurementScreenDrawTest, NotANumberReadsNanWithoutSign)
{
    SoundLog log;
    m_solver.SetHeight(0.0);
    m_settings = MountainSettings {};
    CMeasurementScreen screen(m_solver, m_settings);
    // Both lines rise 100 pixels over 100, so the slopes cancel and the distance is 0 / (1 - 1).
    for (CPoint tap : { CPoint { 200, 100 }, CPoint { 100, 200 }, CPoint { 200, 150 }, CPoint { 100, 250 } })
        screen.OnTap(tap);
    CDC dc;
    screen.Draw(dc, kScreenWidth, kScreenHeight);
    EXPECT_THAT(dc.Trace(), testing::Contains(LineA("Height(0.00cm)->Distance(nancm)")));
    EXPECT_THAT(dc.Trace(), testing::Not(testing::Contains(testing::HasSubstr("-nan"))));
}

// Points nudged to the ends of the 32-bit range: the rows are exact, the marks clamped.
TEST_F(CMeasurementScreenDrawTest, ExtremePointsDrawWithoutOverflow)
{
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // The coordinates of the two points differ by 2^32 - 1, more than an int holds. Both lie on x
    // + y = -1, so the line must cross column 0 at row -1 and column 240 at row -241. A mark
    // reaches 4 pixels around its point, and an edge that would pass the int range stops at its
    // end.
    m_solver.SetPoints({ kMin, kMax }, { kMax, kMin }, {}, {});
    const std::vector<std::string> expected { kTenMeters,
        "ellipse " + std::to_string(kMax - 4) + ' ' + std::to_string(kMin) + ' ' + std::to_string(kMax) + ' '
            + std::to_string(kMin + 4) + " ff0000 ff0000",
        "ellipse " + std::to_string(kMin) + ' ' + std::to_string(kMax - 4) + ' ' + std::to_string(kMin + 4) + ' '
            + std::to_string(kMax) + " ff0000 ff0000",
        "line 0 -1 240 -241 dash ff0000" };
    EXPECT_EQ(Draw(), expected);
}

TEST_F(CMeasurementScreenDrawTest, LeavesTheContextAsFoundAndDeletesItsObjects)
{
    // A complete measurement, so the paint goes through both lines, the marks and the result
    // texts.
    m_solver.SetPoints({ 30, 200 }, { 200, 120 }, { 30, 210 }, { 200, 250 });
    // Counted before the paint and compared while the context is still alive, so a pen or brush
    // left behind shows as a higher count and cannot be hidden by the context's own cleanup.
    const int pens = CPen::LiveCount();
    const int brushes = CBrush::LiveCount();
    CDC dc;
    CPen* pen = dc.CurrentPen();
    CBrush* brush = dc.CurrentBrush();
    CMeasurementScreen(m_solver, m_settings).Draw(dc, kScreenWidth, kScreenHeight);
    EXPECT_EQ(dc.CurrentPen(), pen);
    EXPECT_EQ(dc.CurrentBrush(), brush);
    EXPECT_EQ(CPen::LiveCount(), pens);
    EXPECT_EQ(CBrush::LiveCount(), brushes);
}

}
