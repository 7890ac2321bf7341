/*
 * Paints the straight ruler into a device context that records its operations, then compares the
 * decoded marks and labels with expected positions. PaintStraightRuler does the painting, decoding
 * and grouping by unit, and the tests index into the groups it returns. The tables cover mark
 * rows, label rectangles and positions so close to a pixel boundary that rounding decides them.
 * Coordinates are whole pixels, and the scales start at row 10.
 */
#include "TraceRecords.h"

#include "platform/gdi/CDC.h"
#include "scales/CStraightRuler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kUnits = 15;
constexpr int kSubMarks = 9;
constexpr unsigned kBlack = 0x000000;

using StraightRulerTrace = RulerUnits;

// A full ruler is 15 * (4 + 2 * 9) = 330 records. The count is checked with EXPECT because gtest's
// ASSERT macros need a function returning void; after a mismatch the grouping still runs on
// whatever whole units there are.
StraightRulerTrace PaintStraightRuler(int width, int height, double inches)
{
    CDC dc(nullptr);
    CStraightRuler::Draw(dc, width, height, inches);
    const std::vector<TraceRecord> records = DecodeTrace(dc.Trace());
    EXPECT_EQ(records.size(), static_cast<size_t>(kUnits * (4 + 2 * kSubMarks)));
    return GroupRulerUnits(records, 0);
}

// Returns the rows of at most the first `count` marks. If there are fewer marks the result is
// shorter, so the caller's comparison fails instead of reading past the end.
std::vector<int> Rows(const std::vector<LineRecord>& marks, size_t count)
{
    std::vector<int> rows;
    for (size_t i = 0; i < count && i < marks.size(); ++i)
        rows.push_back(marks[i].y1);
    return rows;
}

// The centimetre and inch lists are compared as prefixes of the ruler, so they may stop early, and
// an empty one checks nothing. The two sub-mark lists hold either all nine rows of unit 0 or
// nothing.
struct RulerRows {
    const char* name;
    int width;
    int height;
    double inches;
    std::vector<int> centimetreRows;
    std::vector<int> inchRows;
    std::vector<int> firstMillimetreRows;
    std::vector<int> firstTenthRows;
};

void PrintTo(const RulerRows& row, std::ostream* out) { *out << row.name; }

class StraightRulerRows : public testing::TestWithParam<RulerRows> { };

TEST_P(StraightRulerRows, MarksFallOnTheTrueSizeRows)
{
    const RulerRows& row = GetParam();
    const StraightRulerTrace ruler = PaintStraightRuler(row.width, row.height, row.inches);

    EXPECT_EQ(Rows(ruler.centimetreMarks, row.centimetreRows.size()), row.centimetreRows);
    EXPECT_EQ(Rows(ruler.inchMarks, row.inchRows.size()), row.inchRows);
    if (!row.firstMillimetreRows.empty()) {
        EXPECT_EQ(Rows(ruler.millimetreMarks.at(0), kSubMarks), row.firstMillimetreRows);
    }
    if (!row.firstTenthRows.empty()) {
        EXPECT_EQ(Rows(ruler.tenthMarks.at(0), kSubMarks), row.firstTenthRows);
    }
}

// Rows are 10 plus the distance, with the fraction cut off: at 42.56 pixels per centimetre, mark 3
// is at 137.68 and falls on row 137. Pixels per inch equal the pixel diagonal divided by the
// inches, 400 / 3.7 = 108.11 here, so turning the screen from 240x320 to 320x240 leaves the rows
// alone. At 2 inches the pitch is 200, which gives inch rows 10, 210 and 410.
INSTANTIATE_TEST_SUITE_P(Screens, StraightRulerRows,
    testing::Values(
        RulerRows { "Portrait240x320", 240, 320, 3.7, { 10, 52, 95, 137, 180, 222, 265, 307, 350 },
            { 10, 118, 226, 334 }, { 14, 18, 22, 27, 31, 35, 39, 44, 48 }, { 20, 31, 42, 53, 64, 74, 85, 96, 107 } },
        RulerRows { "Portrait480x640", 480, 640, 3.7, { 10, 95, 180, 265, 350, 435, 520, 605 }, { 10, 226, 442 },
            { 18, 27, 35, 44, 52, 61, 69, 78, 86 }, {} },
        RulerRows { "Landscape320x240", 320, 240, 3.7, { 10, 52, 95, 137, 180, 222, 265, 307, 350 },
            { 10, 118, 226, 334 }, { 14, 18, 22, 27, 31, 35, 39, 44, 48 }, { 20, 31, 42, 53, 64, 74, 85, 96, 107 } },
        RulerRows { "Diagonal2", 240, 320, 2.0, {}, { 10, 210, 410 }, {}, { 30, 50, 70, 90, 110, 130, 150, 170, 190 } },
        RulerRows { "Diagonal4", 240, 320, 4.0, {}, { 10, 110, 210, 310 }, {}, {} },
        RulerRows { "Diagonal15", 240, 320, 15.0, { 10, 20, 30, 41, 51, 62, 72, 83, 93, 104, 114, 125, 135, 146, 156 },
            {}, { 11, 12, 13, 14, 15, 16, 17, 18, 19 }, {} }),
    [](const testing::TestParamInfo<RulerRows>& info) { return info.param.name; });

// Whole units are 45 pixels long, the fifth sub-mark 35 and the first 25. Centimetres grow from
// column 0 and inches back from the right edge, so on a width of 240 an inch mark starts at 195
// and its sub-marks at 215, or 205 for the fifth. Index 4 is the fifth sub-mark, as index 0 is the
// first.
TEST(StraightRuler, MarksHugTheEdgesWithTheirLengths)
{
    const StraightRulerTrace ruler = PaintStraightRuler(240, 320, 3.7);

    EXPECT_EQ(ruler.centimetreMarks[0], (LineRecord { 0, 10, 45, 10, "solid", kBlack }));
    EXPECT_EQ(ruler.inchMarks[0], (LineRecord { 195, 10, 240, 10, "solid", kBlack }));
    EXPECT_EQ(ruler.millimetreMarks[0][0], (LineRecord { 0, 14, 25, 14, "solid", kBlack }));
    EXPECT_EQ(ruler.millimetreMarks[0][4], (LineRecord { 0, 31, 35, 31, "solid", kBlack }));
    EXPECT_EQ(ruler.tenthMarks[0][0], (LineRecord { 215, 20, 240, 20, "solid", kBlack }));
    EXPECT_EQ(ruler.tenthMarks[0][4], (LineRecord { 205, 64, 240, 64, "solid", kBlack }));
}

TEST(StraightRuler, LandscapeMovesOnlyTheInchScale)
{
    const StraightRulerTrace ruler = PaintStraightRuler(320, 240, 3.7);

    // The inch columns follow the width: 320 - 45 = 275 for the mark, and 320 - 85 = 235 for the
    // left side of the label.
    EXPECT_EQ(ruler.inchMarks[1], (LineRecord { 275, 118, 320, 118, "solid", kBlack }));
    EXPECT_EQ(ruler.inchLabels[0].rect, (CRect { 235, 0, 275, 35 }));
    EXPECT_EQ(ruler.centimetreMarks[1], (LineRecord { 0, 52, 45, 52, "solid", kBlack }));
}

struct LabelRow {
    const char* name;
    int width;
    int height;
    int unit;
    TextRecord centimetreLabel;
    TextRecord inchLabel;
};

void PrintTo(const LabelRow& row, std::ostream* out) { *out << row.name; }

class StraightRulerLabels : public testing::TestWithParam<LabelRow> { };

// A label starts 10 rows above its mark and is 35 high. Unit 14 at 42.56 pixels per centimetre has
// its mark on row 605, so its label covers 595 to 630. That is below a view 320 high, yet the
// label is still drawn. Centimetre labels keep columns 55 to 200, while inch labels lie between 85
// and 45 pixels from the right edge.
TEST_P(StraightRulerLabels, SitBesideTheirMarksInFixedRectangles)
{
    const LabelRow& row = GetParam();
    const StraightRulerTrace ruler = PaintStraightRuler(row.width, row.height, 3.7);

    EXPECT_EQ(ruler.centimetreLabels.at(row.unit), row.centimetreLabel);
    EXPECT_EQ(ruler.inchLabels.at(row.unit), row.inchLabel);
}

INSTANTIATE_TEST_SUITE_P(Units, StraightRulerLabels,
    testing::Values(LabelRow { "Unit0On240x320", 240, 320, 0, { { 55, 0, 200, 35 }, 32, "0 cm" },
                        { { 155, 0, 195, 35 }, 32, "0 inch" } },
        LabelRow { "Unit1On240x320", 240, 320, 1, { { 55, 42, 200, 77 }, 32, "1 cm" },
            { { 155, 108, 195, 143 }, 32, "1 inch" } },
        LabelRow { "Unit14BelowTheView", 240, 320, 14, { { 55, 595, 200, 630 }, 32, "14 cm" },
            { { 155, 1513, 195, 1548 }, 32, "14 inch" } },
        LabelRow { "Unit2On480x640", 480, 640, 2, { { 55, 170, 200, 205 }, 32, "2 cm" },
            { { 395, 432, 435, 467 }, 32, "2 inch" } }),
    [](const testing::TestParamInfo<LabelRow>& info) { return info.param.name; });

enum class SubScale { Millimetre, Tenth };

// `unit` counts from 0, but `subMark` counts from 1, as a person reads the ruler, so the test
// subtracts one before indexing.
struct RoundingRow {
    const char* name;
    int width;
    int height;
    double inches;
    int unit;
    int subMark;
    SubScale scale;
    int row;
};

void PrintTo(const RoundingRow& row, std::ostream* out) { *out << row.name; }

class StraightRulerRounding : public testing::TestWithParam<RoundingRow> { };

// Each row is a sub-mark whose exact position lies a hair from a pixel boundary, so that
// the single-precision rounding of one step of the calculation decides its row.
TEST_P(StraightRulerRounding, SinglePrecisionStepsDecideTheRow)
{
    const RoundingRow& row = GetParam();
    const StraightRulerTrace ruler = PaintStraightRuler(row.width, row.height, row.inches);
    const auto& marks = row.scale == SubScale::Millimetre ? ruler.millimetreMarks : ruler.tenthMarks;

    EXPECT_EQ(marks.at(row.unit).at(row.subMark - 1).y1, row.row);
}

// In exact arithmetic these marks land on whole pixels. The first has 400 / 15 pixels per inch, so
// 1.2 inches is 32 and the row would be 42, but rounding leaves it just short, on 41. The second
// is 12.7 cm = 5 inches at 100 pixels each, row 510, and must not slip to 509. Changing the type
// or order of a calculation step can move such a row by one.
INSTANTIATE_TEST_SUITE_P(Marks, StraightRulerRounding,
    testing::Values(RoundingRow { "InchRowSumInSingle", 320, 240, 15.0, 1, 2, SubScale::Tenth, 41 },
        RoundingRow { "CentimetreRowDividedInDouble", 240, 320, 4.0, 12, 7, SubScale::Millimetre, 510 },
        RoundingRow { "TenthStepInSingle", 240, 320, 2.8, 3, 5, SubScale::Tenth, 510 },
        RoundingRow { "InchPitchFromSingleHeight", 240, 320, static_cast<double>(3.7f), 7, 4, SubScale::Tenth, 810 }),
    [](const testing::TestParamInfo<RoundingRow>& info) { return info.param.name; });

TEST(StraightRuler, StoredFloatDiagonalMovesAMarkThatTheDefaultDoesNot)
{
    // 3.7 read back from its 4-byte registry value is 3.700000047683716, one step of the
    // rounding away from the default: on a 240 x 576 screen that moves a tenth mark of unit 7.
    const StraightRulerTrace standard = PaintStraightRuler(240, 576, 3.7);
    const StraightRulerTrace stored = PaintStraightRuler(240, 576, static_cast<double>(3.7f));

    // The pixel diagonal is 624, so 7.4 inches at 624 / 3.7 pixels each is 1248, exactly row 1258.
    // The slightly larger stored diagonal shrinks the pitch and drops the mark to 1257. The mark
    // before it, at 7.3 inches, is well away from a boundary and does not move.
    EXPECT_EQ(standard.tenthMarks[7][3].y1, 1258);
    EXPECT_EQ(stored.tenthMarks[7][3].y1, 1257);
    EXPECT_EQ(standard.tenthMarks[7][2].y1, stored.tenthMarks[7][2].y1);
}

}
