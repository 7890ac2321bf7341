// Every paint of every mode releases each drawing object it made and hands the device context
// back with the pen and brush it came with: the platform's live counts of pens, brushes,
// bitmaps and memory contexts are where they were before the paint.
#include "measure/CMeasurementScreen.h"
#include "platform/gdi/CDC.h"
#include "platform/sound/Sound.h"
#include "platform/window/DeviceScreen.h"
#include "res/resource.h"
#include "scales/CDiagonalRuler.h"
#include "scales/CPictureScreen.h"
#include "scales/CProtractor.h"
#include "scales/CStraightRuler.h"
#include "tests/ShellFixture.h"
#include "tests/helpers/SoundLogPath.h"
#include "tests/helpers/StoredValues.h"

#include <QImage>

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
const std::string kPicture = GRADIX_SOURCE_DIR "/res/images.jpg";
// A file that exists but holds no image, so drawing it fails at decoding, where the missing
// picture fails at opening.
const std::string kNotAPicture = GRADIX_SOURCE_DIR "/CMakeLists.txt";

// The member initializers read the platform's counters, so constructing one takes a snapshot at
// that moment. A named one keeps the counts from before a paint, and a fresh LiveObjects()
// compared with it afterwards gives the counts now.
struct LiveObjects {
    int pens { CPen::LiveCount() };
    int brushes { CBrush::LiveCount() };
    int bitmaps { CBitmap::LiveCount() };
    int memoryContexts { CDC::LiveMemoryDCCount() };

    friend bool operator==(const LiveObjects&, const LiveObjects&) = default;
};

// GoogleTest calls this when a comparison fails, so the message shows which kind of object was
// left over.
void PrintTo(const LiveObjects& live, std::ostream* out)
{
    *out << live.pens << " pens, " << live.brushes << " brushes, " << live.bitmaps << " bitmaps, "
         << live.memoryContexts << " memory contexts";
}

// A measurement that places both sight lines itself from the stored angles.
void StoreManualAngles(double top, double bottom)
{
    StoreValue("MountainHeight", 100.0);
    StoreValue("AngleMethod", std::int32_t { 1 });
    StoreValue("AngleTop", top);
    StoreValue("AngleBottom", bottom);
}

// One screen size and the way to the state that is painted: the commands are sent first, then the
// taps. The two angles are used only when manualAngles is set.
struct ViewPaintRow {
    const char* name;
    int width;
    int height;
    std::vector<UINT> commands;
    std::vector<CPoint> taps;
    bool manualAngles { false };
    double topAngle { 0.0 };
    double bottomAngle { 0.0 };
};

void PrintTo(const ViewPaintRow& row, std::ostream* out) { *out << row.name; }

// Points the sound log into the test's temporary directory. The path is cleared after the base
// teardown, so a sound logged during that teardown still lands there, and no later test inherits
// the path.
class ViewPaintTest : public ShellFixture, public testing::WithParamInterface<ViewPaintRow> {
protected:
    void SetUp() override { SetSoundLogPath(m_directory.File("sounds.log")); }
    void TearDown() override
    {
        ShellFixture::TearDown();
        SetSoundLogPath({});
    }
};

// Through the program's own paint, as the whole screen is drawn: the view's client area on a real canvas.
TEST_P(ViewPaintTest, APaintLeavesNoDrawingObjectBehind)
{
    const ViewPaintRow& row = GetParam();
    // The angles go into the store before the program starts, so they are there whenever it reads
    // its settings.
    if (row.manualAngles)
        StoreManualAngles(row.topAngle, row.bottomAngle);
    StartProgram(row.width, row.height);
    for (const UINT command : row.commands)
        ASSERT_TRUE(Command(command));
    for (const CPoint tap : row.taps)
        View().OnLButtonDown(0, tap);

    // Each paint is measured by itself, and the second shows that a repeat in the same state
    // balances too. The snapshot comes after Invalidate and right before the paint that Snapshot()
    // brings about. If the view stayed invalid nothing was painted, and equal counts would prove
    // nothing, hence the assertion ahead of the comparison.
    for (int paint = 0; paint < 2; ++paint) {
        View().Invalidate();
        const LiveObjects before;
        ASSERT_FALSE(DeviceScreen::Instance()->Snapshot().isNull());
        ASSERT_FALSE(View().IsInvalid()) << "no paint happened";
        EXPECT_EQ(LiveObjects(), before) << "paint " << paint;
    }
}

// Four points complete a measurement; rows that stop earlier use the first ones, in this order.
const CPoint kMeasurementTaps[] = { { 200, 100 }, { 40, 140 }, { 200, 250 }, { 40, 190 } };

// Besides the plain modes, the rows look for paths where a paint might leave early or compute
// nonsense: very small, wide and tall screens, a tap at the ends of the int range, and stored
// angles that are not finite. The last row also leaves the measurement and comes back to it before
// painting.
INSTANTIATE_TEST_SUITE_P(Modes, ViewPaintTest,
    testing::Values(ViewPaintRow { "StartPicture", 240, 320, {}, {} },
        ViewPaintRow { "Ruler", 240, 320, { IDM_RULER }, {} },
        ViewPaintRow { "RulerOnTheSmallestScreen", 64, 64, { IDM_RULER }, {} },
        ViewPaintRow { "RulerFullScreenOnAWideScreen", 2000, 100, { IDM_RULER, IDM_FULL_SCREEN }, {} },
        ViewPaintRow { "DiagonalRuler", 240, 320, { IDM_DIAGONAL_RULER }, {} },
        ViewPaintRow { "DiagonalRulerOnATallScreen", 64, 1000, { IDM_DIAGONAL_RULER }, {} },
        ViewPaintRow { "ProtractorBeforeATap", 240, 320, { IDM_PROTRACTOR }, {} },
        ViewPaintRow { "ProtractorAfterTaps", 240, 320, { IDM_PROTRACTOR }, { { 239, 0 }, { 0, 147 }, { 5, 300 } } },
        ViewPaintRow {
            "ProtractorTappedFarAway", 240, 320, { IDM_PROTRACTOR, IDM_FULL_SCREEN }, { { INT_MIN, INT_MAX } } },
        ViewPaintRow { "MeasurementWithoutPoints", 240, 320, { IDM_MEASURE_AGAIN }, {} },
        ViewPaintRow {
            "MeasurementWithTwoPoints", 240, 320, { IDM_MEASURE_AGAIN }, { kMeasurementTaps[0], kMeasurementTaps[1] } },
        ViewPaintRow { "MeasurementComplete", 240, 320, { IDM_MEASURE_AGAIN },
            { std::begin(kMeasurementTaps), std::end(kMeasurementTaps) } },
        ViewPaintRow { "MeasurementFromManualAngles", 240, 320, { IDM_MEASURE_AGAIN }, {}, true, 30.0, -10.0 },
        ViewPaintRow { "MeasurementFromNonFiniteAngles", 320, 240, { IDM_MEASURE_AGAIN, IDM_RULER, IDM_MEASURE_AGAIN },
            {}, true, kNaN, kInfinity }),
    [](const testing::TestParamInfo<ViewPaintRow>& info) { return info.param.name; });

// drawsSomething is false for rows whose picture cannot be loaded; their trace must stay empty.
struct DrawRow {
    const char* name;
    std::function<void(CDC&)> draw;
    bool drawsSomething { true };
};

void PrintTo(const DrawRow& row, std::ostream* out) { *out << row.name; }

class DrawingClassTest : public testing::TestWithParam<DrawRow> { };

// Straight to each mode's drawing routine, with the context's stock pen and brush to hand back.
TEST_P(DrawingClassTest, HandsTheContextBackAsItCame)
{
    // The context is made before the snapshot, so whatever it counts for itself is in both sides
    // of the comparison.
    CDC dc;
    CPen* const pen = dc.CurrentPen();
    CBrush* const brush = dc.CurrentBrush();
    const LiveObjects before;

    GetParam().draw(dc);

    EXPECT_EQ(dc.CurrentPen(), pen);
    EXPECT_EQ(dc.CurrentBrush(), brush);
    EXPECT_EQ(LiveObjects(), before);
    // Checked both ways: a routine that returned without drawing would keep the counts level too,
    // so a row that should draw must leave a trace.
    EXPECT_EQ(dc.Trace().empty(), !GetParam().drawsSomething);
}

// Draws a measurement with the first `points` taps, without the program around it. Both lengths
// are set, so either method finds the one it takes as known. `points` must not exceed 4, the size
// of the tap array, as nothing checks it.
void DrawMeasurement(CDC& dc, int points, KnownLength method)
{
    CSightSolver solver;
    MountainSettings settings;
    settings.MountainMethod = method;
    solver.SetHeight(100.0);
    solver.SetDistance(1000.0);
    for (int point = 0; point < points; ++point)
        solver.AddPoint(kMeasurementTaps[point]);
    CMeasurementScreen(solver, settings).Draw(dc, 240, 320);
}

// The rows with a NaN or infinite pixel size, or a negative picture width, still have to draw
// something; only the missing and the corrupt picture may leave the trace empty.
INSTANTIATE_TEST_SUITE_P(Modes, DrawingClassTest,
    testing::Values(DrawRow { "StraightRuler", [](CDC& dc) { CStraightRuler::Draw(dc, 240, 320, 3.7); } },
        DrawRow { "StraightRulerOfNoSize", [](CDC& dc) { CStraightRuler::Draw(dc, 240, 320, kNaN); } },
        DrawRow { "DiagonalRuler", [](CDC& dc) { CDiagonalRuler::Draw(dc, 240, 320, 3.7); } },
        DrawRow { "DiagonalRulerOfNoSize", [](CDC& dc) { CDiagonalRuler::Draw(dc, 240, 320, -kInfinity); } },
        DrawRow { "Protractor",
            [](CDC& dc) {
                // Seen from (0, 147), the point the next row taps as the centre, this tap is 100
                // to the right and 100 up, a line at 45 degrees.
                CProtractor::Draw(dc, 240, 147, { 100, 47 });
            } },
        DrawRow { "ProtractorTappedOnItsCentre",
            [](CDC& dc) {
                // A tap on the centre itself gives no direction to take an angle from, yet the
                // protractor must still be drawn and the context handed back.
                CProtractor::Draw(dc, 240, 147, { 0, 147 });
            } },
        DrawRow { "Picture", [](CDC& dc) { CPictureScreen::Draw(dc, kPicture, 240, 294); } },
        DrawRow { "PictureStretchedInsideOut", [](CDC& dc) { CPictureScreen::Draw(dc, kPicture, -5, INT_MAX); } },
        DrawRow { "MissingPicture", [](CDC& dc) { CPictureScreen::Draw(dc, kPicture + ".missing", 240, 294); }, false },
        DrawRow { "CorruptPicture", [](CDC& dc) { CPictureScreen::Draw(dc, kNotAPicture, 240, 294); }, false },
        DrawRow { "MeasurementWithOnePoint", [](CDC& dc) { DrawMeasurement(dc, 1, KnownLength::Height); } },
        DrawRow { "MeasurementCompleteHeightKnown", [](CDC& dc) { DrawMeasurement(dc, 4, KnownLength::Height); } },
        DrawRow { "MeasurementCompleteDistanceKnown", [](CDC& dc) { DrawMeasurement(dc, 4, KnownLength::Distance); } }),
    [](const testing::TestParamInfo<DrawRow>& info) { return info.param.name; });

}
