/*
 * Checks, pixel by pixel, where the diagonal ruler puts its marks and labels. Draw runs on a CDC
 * without an image, the trace it leaves is decoded into records, and these are grouped by unit so
 * that a test can pick one mark or label by index. The expected coordinates are whole pixels, with
 * the fraction cut off toward zero. Most of the tables vary the screen size or the diagonal in
 * inches, the two inputs that set the scale.
 */
#include "TraceRecords.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "scales/CDiagonalRuler.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Units run from 0 to 14, and each has nine sub-marks on the centimetre side and nine on the inch
// side.
constexpr int kUnits = 15;
constexpr int kSubMarks = 9;
constexpr unsigned kOrange = 0xFF6600;
constexpr unsigned kBlue = 0x0066CC;

// The diagonal ruler's trace: the diagonal, then its units as the straight ruler's.
struct DiagonalRulerTrace : RulerUnits {
    LineRecord diagonal;
};

DiagonalRulerTrace GroupedDiagonalRuler(const CDC& dc)
{
    const std::vector<TraceRecord> records = DecodeTrace(dc.Trace());
    // A unit has two whole marks, two labels and 2 x 9 sub-marks, which makes 22 records; 15 units
    // and the diagonal give 331. This is an EXPECT because googletest's ASSERT macros cannot be
    // used in a function that returns a value.
    EXPECT_EQ(records.size(), static_cast<size_t>(1 + kUnits * (4 + 2 * kSubMarks)));
    DiagonalRulerTrace ruler;
    // The count check above does not stop the function, and records[0] is read below.
    if (records.empty())
        return ruler;
    // Assigns just the base part. Record 0 is the diagonal, so the units are grouped from record
    // 1.
    static_cast<RulerUnits&>(ruler) = GroupRulerUnits(records, 1);
    ruler.diagonal = records[0].line;
    return ruler;
}

DiagonalRulerTrace PaintDiagonalRuler(int width, int height, double inches)
{
    CDC dc(nullptr);
    CDiagonalRuler::Draw(dc, width, height, inches);
    return GroupedDiagonalRuler(dc);
}

LineRecord Orange(int x1, int y1, int x2, int y2) { return { x1, y1, x2, y2, "solid", kOrange }; }
LineRecord Blue(int x1, int y1, int x2, int y2) { return { x1, y1, x2, y2, "solid", kBlue }; }

// An empty mark means that the row does not check that side of the ruler.
struct UnitRow {
    const char* name;
    int width;
    int height;
    double inches;
    int unit;
    std::optional<LineRecord> centimetreMark;
    std::optional<LineRecord> inchMark;
};

void PrintTo(const UnitRow& row, std::ostream* out) { *out << row.name; }

class DiagonalRulerUnits : public testing::TestWithParam<UnitRow> { };

TEST_P(DiagonalRulerUnits, WholeUnitMarksStandAcrossTheDiagonal)
{
    const UnitRow& row = GetParam();
    const DiagonalRulerTrace ruler = PaintDiagonalRuler(row.width, row.height, row.inches);

    if (row.centimetreMark) {
        EXPECT_EQ(ruler.centimetreMarks.at(row.unit), *row.centimetreMark);
    }
    if (row.inchMark) {
        EXPECT_EQ(ruler.inchMarks.at(row.unit), *row.inchMark);
    }
}

// For 240 x 320 the diagonal is 400 pixels, so 3.7 inches give about 108.1 pixels to the inch and
// 42.56 to the centimetre. Zero lies at (6, 8), and a step along the diagonal splits 0.6 to x and
// 0.8 to y. Centimetre 1 is therefore at (31.5, 42.05), drawn from (31, 42), and inch 1 at (70.9,
// 94.5), drawn from (70, 94). Both marks are 45 pixels long, at right angles to the diagonal and
// on opposite sides of it.
INSTANTIATE_TEST_SUITE_P(Screens, DiagonalRulerUnits,
    testing::Values(UnitRow { "Unit1On240x320", 240, 320, 3.7, 1, Orange(31, 42, 67, 15), Orange(70, 94, 34, 121) },
        UnitRow { "LastCentimetreStartingOn240x320", 240, 320, 3.7, 9, Orange(235, 314, 271, 287), std::nullopt },
        UnitRow { "LastInchWhollyOn240x320", 240, 320, 3.7, 3, std::nullopt, Orange(200, 267, 164, 294) },
        UnitRow { "Unit1On480x640", 480, 640, 3.7, 1, Orange(57, 76, 93, 49), Orange(135, 180, 99, 207) },
        UnitRow { "Unit1On320x240", 320, 240, 3.7, 1, Orange(42, 31, 69, -4), std::nullopt },
        UnitRow { "Unit1AtDiagonal2", 240, 320, 2.0, 1, Orange(53, 70, 89, 43), Orange(126, 168, 90, 195) },
        UnitRow { "Unit1AtDiagonal15", 240, 320, 15.0, 1, Orange(12, 16, 48, -10), std::nullopt }),
    [](const testing::TestParamInfo<UnitRow>& info) { return info.param.name; });

struct DiagonalRow {
    const char* name;
    int width;
    int height;
    LineRecord diagonal;
};

void PrintTo(const DiagonalRow& row, std::ostream* out) { *out << row.name; }

class DiagonalRulerLine : public testing::TestWithParam<DiagonalRow> { };

TEST_P(DiagonalRulerLine, RunsFromTheZeroToTheBottomRightCorner)
{
    const DiagonalRow& row = GetParam();
    EXPECT_EQ(PaintDiagonalRuler(row.width, row.height, 3.7).diagonal, row.diagonal);
}

// The zero is 10 pixels along the diagonal from the top left corner, so turning the screen swaps
// its coordinates from (6, 8) to (8, 6).
INSTANTIATE_TEST_SUITE_P(Screens, DiagonalRulerLine,
    testing::Values(DiagonalRow { "Portrait240x320", 240, 320, Orange(6, 8, 240, 320) },
        DiagonalRow { "Portrait480x640", 480, 640, Orange(6, 8, 480, 640) },
        DiagonalRow { "Landscape320x240", 320, 240, Orange(8, 6, 320, 240) }),
    [](const testing::TestParamInfo<DiagonalRow>& info) { return info.param.name; });

TEST(DiagonalRuler, SubMarksAreBlueAndStartFromTheUnroundedUnitPoint)
{
    const DiagonalRulerTrace ruler = PaintDiagonalRuler(240, 320, 3.7);

    // The first millimetre lies at y 11.4 and its mark rises by 15, to -3.6, which is cut to -3;
    // starting from the rounded 11 would give -4. The fifth mark is longer, 35 pixels against 25.
    EXPECT_EQ(ruler.millimetreMarks[0][0], Blue(8, 11, 28, -3));
    EXPECT_EQ(ruler.millimetreMarks[0][4], Blue(18, 25, 46, 4));
    // Tenths of an inch are recorded from the outer end towards the diagonal, the reverse of the
    // millimetres.
    EXPECT_EQ(ruler.tenthMarks[0][0], Blue(-7, 31, 12, 16));
}

enum class SubScale { Millimetre, Tenth };

// subMark counts from 1, so the test subtracts one to get the index.
struct RoundingRow {
    const char* name;
    double inches;
    int unit;
    int subMark;
    SubScale scale;
    LineRecord mark;
};

void PrintTo(const RoundingRow& row, std::ostream* out) { *out << row.name; }

class DiagonalRulerRounding : public testing::TestWithParam<RoundingRow> { };

// Each row is a sub-mark whose exact position lies a hair from a pixel boundary, so that
// the precision of one step of the calculation decides where it is drawn.
TEST_P(DiagonalRulerRounding, SinglePrecisionStepsDecideTheMark)
{
    const RoundingRow& row = GetParam();
    const DiagonalRulerTrace ruler = PaintDiagonalRuler(240, 320, row.inches);
    const auto& marks = row.scale == SubScale::Millimetre ? ruler.millimetreMarks : ruler.tenthMarks;

    EXPECT_EQ(marks.at(row.unit).at(row.subMark - 1), row.mark);
}

// In the first row 12.7 cm is exactly 5 inches, which puts x at exactly 406; the calculation lands
// just below and draws 405. In the second, 5.7 inches on a 3.8 inch diagonal is exactly 600
// pixels, so y would be 488 and is drawn at 487.
INSTANTIATE_TEST_SUITE_P(Marks, DiagonalRulerRounding,
    testing::Values(
        RoundingRow { "CentimetrePointDividedInDouble", 3.0, 12, 7, SubScale::Millimetre, Blue(405, 541, 425, 526) },
        RoundingRow { "UnitOffsetProductsInSingle", 3.8, 5, 7, SubScale::Tenth, Blue(346, 502, 366, 487) }),
    [](const testing::TestParamInfo<RoundingRow>& info) { return info.param.name; });

TEST(DiagonalRuler, LabelsHangFromTheOuterEndsOfTheirMarks)
{
    const DiagonalRulerTrace ruler = PaintDiagonalRuler(240, 320, 3.7);

    // The mark ends at (67, 15): the label starts at that x and is centred on that y. The inch
    // label has its top right corner at its mark's end, (34, 121).
    EXPECT_EQ(ruler.centimetreLabels[1], (TextRecord { { 67, 5, 117, 25 }, 32, "1 cm" }));
    EXPECT_EQ(ruler.inchLabels[1], (TextRecord { { -1, 121, 34, 141 }, 32, "inch 1" }));
    EXPECT_EQ(ruler.inchLabels[14].text, "inch 14");
}

struct HiddenZeroRow {
    const char* name;
    int width;
    int height;
    double inches;
};

void PrintTo(const HiddenZeroRow& row, std::ostream* out) { *out << row.name; }

// Unit zero's marks start at the ruler's zero and end outside the view. On 240 x 320 the
// centimetre mark ends at y -19, which puts the label's bottom at -9.
class DiagonalRulerHiddenZero : public testing::TestWithParam<HiddenZeroRow> { };

TEST_P(DiagonalRulerHiddenZero, LabelsOfUnitZeroLieOutsideTheView)
{
    const HiddenZeroRow& row = GetParam();
    const DiagonalRulerTrace ruler = PaintDiagonalRuler(row.width, row.height, row.inches);

    EXPECT_LE(ruler.centimetreLabels[0].rect.bottom, 0);
    EXPECT_LE(ruler.inchLabels[0].rect.right, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, DiagonalRulerHiddenZero,
    testing::Values(HiddenZeroRow { "Portrait240x320", 240, 320, 3.7 },
        HiddenZeroRow { "Landscape320x240", 320, 240, 3.7 }, HiddenZeroRow { "Portrait480x640", 480, 640, 3.7 },
        HiddenZeroRow { "Diagonal15", 240, 320, 15.0 }),
    [](const testing::TestParamInfo<HiddenZeroRow>& info) { return info.param.name; });

// In a phone's larger print every label that reaches the screen shows its words whole, moved in
// from the side it ran past; unit zero's stay wholly off it.
TEST(DiagonalRulerInLargePrint, LabelsReachingTheScreenShowWhole)
{
    constexpr int kWidth = 360;
    constexpr int kHeight = 640;
    // Declared before the CDC that selects it, so the font outlives the context.
    CFont print;
    ASSERT_TRUE(print.CreatePixelFont(20));
    CDC dc(nullptr);
    dc.SelectObject(&print);
    CDiagonalRuler::Draw(dc, kWidth, kHeight, 5.99, true);
    const DiagonalRulerTrace ruler = GroupedDiagonalRuler(dc);
    int movedIn = 0;
    for (const auto* labels : { &ruler.centimetreLabels, &ruler.inchLabels })
        for (size_t unit = 1; unit < labels->size(); ++unit) {
            const TextRecord& label = (*labels)[unit];
            const int right = label.rect.left + dc.GetTextWidth(label.text);
            // Labels wholly past the bottom, the right or the left side do not have to fit.
            if (label.rect.top >= kHeight || label.rect.left >= kWidth || right <= 0)
                continue;
            EXPECT_GE(label.rect.left, 0) << label.text;
            EXPECT_LE(right, kWidth) << label.text;
            // A label moved in sits at x 0 or ends 2 pixels short of the right side. The count
            // checked below makes sure that some label really was in one of these places.
            movedIn += label.rect.left == 0 || right + 2 == kWidth;
        }
    EXPECT_GE(movedIn, 2);
    EXPECT_LE(ruler.centimetreLabels[0].rect.bottom, 0);
    EXPECT_LE(ruler.inchLabels[0].rect.right, 0);
}

TEST(DiagonalRuler, CentimetreLabelOfUnit1LiesAboveTheViewAtDiagonal15)
{
    // The mark ends at y -10 and its label reaches 10 pixels lower, so the bottom lies exactly on
    // 0.
    EXPECT_LE(PaintDiagonalRuler(240, 320, 15.0).centimetreLabels[1].rect.bottom, 0);
}

TEST(DiagonalRuler, StoredFloatDiagonalMovesAMarkThatTheDefaultDoesNot)
{
    // On a 240 x 410 screen the last bit of the stored 3.7 moves the inch mark of unit 9.
    const DiagonalRulerTrace standard = PaintDiagonalRuler(240, 410, 3.7);
    // 3.7f is slightly larger than 3.7 as a double, so an inch gets slightly fewer pixels. That
    // pulls the mark's outer end from x 550 to 549, and the label moves with it.
    const DiagonalRulerTrace stored = PaintDiagonalRuler(240, 410, static_cast<double>(3.7f));

    EXPECT_EQ(standard.inchMarks[9], Orange(588, 1005, 550, 1028));
    EXPECT_EQ(stored.inchMarks[9], Orange(588, 1005, 549, 1028));
    EXPECT_EQ(standard.inchLabels[9].rect, (CRect { 515, 1028, 550, 1048 }));
    EXPECT_EQ(stored.inchLabels[9].rect, (CRect { 514, 1028, 549, 1048 }));
}

TEST(DiagonalRuler, PutsBackThePenItFoundAndDeletesItsOwn)
{
    CDC dc(nullptr);
    CPen* const penOnEntry = dc.CurrentPen();
    // Counted once the context exists, so pens it may hold itself are in both counts.
    const int livePens = CPen::LiveCount();

    CDiagonalRuler::Draw(dc, 240, 320, 3.7);

    EXPECT_EQ(dc.CurrentPen(), penOnEntry);
    EXPECT_EQ(CPen::LiveCount(), livePens);
}

}
