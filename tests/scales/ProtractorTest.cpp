/*
 * Draws the protractor into a context without a surface and compares the decoded trace with
 * coordinates and texts worked out beforehand. PaintProtractor does this for most tests and splits
 * the trace into lines and texts, whose fixed drawing order lets ProtractorTrace find a part by
 * its position. Changing that order in CProtractor::Draw therefore breaks the accessors first.
 * Angles run clockwise from straight up about a centre on the left edge, one radius down, so 90
 * degrees is the base line.
 */
#include "TraceRecords.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "scales/CProtractor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kScreenWidth = 240;
// One mark every 2 degrees from 2 to 178: (178 - 2) / 2 + 1 = 89.
constexpr int kDrawnMarks = 89;
// The labels stand at 20, 40 and so on up to 160 degrees.
constexpr int kMarkLabels = 8;
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kRed = 0xFF0000;

// The protractor's trace: the disc, the base line, the marks at 2 to 178 degrees with
// the labels of the long ones, the ray and the reading.
struct ProtractorTrace {
    std::vector<TraceRecord> records;
    std::vector<LineRecord> lines;
    std::vector<TextRecord> texts;

    const LineRecord& BaseLine() const { return lines.at(0); }
    // Index 0 is the base line, so 2 degrees is at index 1 and 178 at index 89, with the ray
    // behind it at 90. An odd angle would give the mark below it.
    const LineRecord& MarkAt(int degrees) const { return lines.at(degrees / 2); }
    const LineRecord& Ray() const { return lines.back(); }
    const TextRecord& Reading() const { return texts.back(); }
};

ProtractorTrace PaintProtractor(int radius, CPoint tap)
{
    CDC dc(nullptr);
    CProtractor::Draw(dc, kScreenWidth, radius, tap);
    ProtractorTrace protractor;
    protractor.records = DecodeTrace(dc.Trace());
    protractor.lines = LinesOf(protractor.records);
    protractor.texts = TextsOf(protractor.records);
    // The fatal assertions cannot be used in a function that returns a value; the accessors' use
    // of at() still stops a test whose trace is too short.
    EXPECT_EQ(protractor.lines.size(), static_cast<size_t>(1 + kDrawnMarks + 1));
    EXPECT_EQ(protractor.texts.size(), static_cast<size_t>(kMarkLabels + 1));
    return protractor;
}

LineRecord Black(int x1, int y1, int x2, int y2) { return { x1, y1, x2, y2, "solid", kBlack }; }

TEST(Protractor, DiscIsAWhiteCircleAboutTheCentreOnTheLeftEdge)
{
    const ProtractorTrace protractor = PaintProtractor(147, { 100, 47 });

    ASSERT_EQ(protractor.records.at(0).kind, "ellipse");
    const EllipseRecord& disc = protractor.records[0].ellipse;
    // The centre is at (0, 147), so the left half of the disc lies off the screen.
    EXPECT_EQ(disc.rect, (CRect { -147, 0, 147, 294 }));
    EXPECT_EQ(disc.penRgb, kBlack);
    EXPECT_EQ(disc.brushRgb, kWhite);
    EXPECT_EQ(protractor.BaseLine(), Black(0, 147, 240, 147));
}

struct MarkRow {
    const char* name;
    int radius;
    int degrees;
    LineRecord mark;
};

void PrintTo(const MarkRow& row, std::ostream* out) { *out << row.name; }

class ProtractorMarks : public testing::TestWithParam<MarkRow> { };

TEST_P(ProtractorMarks, RunFromTheirInnerEndToTheRim)
{
    const MarkRow& row = GetParam();
    EXPECT_EQ(PaintProtractor(row.radius, { 100, 47 }).MarkAt(row.degrees), row.mark);
}

// Ends are truncated to whole pixels. A short mark is 25 long: at 2 degrees the rim is at 147 *
// sin 2 = 5.13 and 147 - 147 * cos 2 = 0.09, giving (5, 0), and the inner end at radius 122 gives
// (4, 25). Long marks are 40 long, so at 20 degrees the inner radius is 107 and the point (36,
// 46).
INSTANTIATE_TEST_SUITE_P(Radii, ProtractorMarks,
    testing::Values(MarkRow { "R147At2", 147, 2, Black(4, 25, 5, 0) },
        MarkRow { "R147LongAt20", 147, 20, Black(36, 46, 50, 8) },
        MarkRow { "R147ShortAt30", 147, 30, Black(61, 41, 73, 19) },
        MarkRow { "R147OnTheBaseLineAt90", 147, 90, Black(122, 147, 147, 147) },
        MarkRow { "R147LongAt100", 147, 100, Black(105, 165, 144, 172) },
        MarkRow { "R147At178", 147, 178, Black(4, 268, 5, 293) },
        MarkRow { "R160OnTheBaseLineAt90", 160, 90, Black(135, 160, 160, 160) },
        MarkRow { "R160At178", 160, 178, Black(4, 294, 5, 319) }),
    [](const testing::TestParamInfo<MarkRow>& info) { return info.param.name; });

TEST(Protractor, LabelsTheLongMarksFrom20To160)
{
    const ProtractorTrace protractor = PaintProtractor(147, { 100, 47 });

    // Label n belongs to the mark at 20 * (n + 1) degrees. The box for 20 starts 11 pixels above
    // its rim end at (50, 8), while the one for 100 starts exactly at its own, (144, 172).
    EXPECT_EQ(protractor.texts[0], (TextRecord { { 50, -3, 100, 47 }, 32, "20\"" }));
    EXPECT_EQ(protractor.texts[4], (TextRecord { { 144, 172, 194, 222 }, 32, "100\"" }));
    EXPECT_EQ(protractor.texts[7].text, "160\"");
}

// In a phone's larger print, where the disc is wider than the screen, the labels of the marks
// near the base line move onto the screen instead of running past its right side.
TEST(ProtractorInLargePrint, MarkLabelsReachingTheScreenShowWhole)
{
    constexpr int kPhoneWidth = 360;
    constexpr int kPhoneRadius = 320;
    // Declared before the context so that it outlives the one it is selected into.
    CFont print;
    ASSERT_TRUE(print.CreatePixelFont(20));
    CDC dc(nullptr);
    dc.SelectObject(&print);
    CProtractor::Draw(dc, kPhoneWidth, kPhoneRadius, { 100, 47 }, true);
    const std::vector<TextRecord> texts = TextsOf(DecodeTrace(dc.Trace()));
    ASSERT_EQ(texts.size(), static_cast<size_t>(kMarkLabels + 1));
    int movedIn = 0;
    for (int label = 0; label < kMarkLabels; ++label) {
        const TextRecord& text = texts[static_cast<size_t>(label)];
        const int right = text.rect.left + dc.GetTextWidth(text.text);
        EXPECT_LE(right, kPhoneWidth) << text.text;
        // Adds one for a label that ends exactly at the right side. The check after the loop needs
        // at least one, as otherwise labels that fit anyway would pass unnoticed.
        movedIn += right == kPhoneWidth;
    }
    EXPECT_GE(movedIn, 1);
}

struct ReadingRow {
    const char* name;
    int radius;
    CPoint tap;
    TextRecord reading;
};

void PrintTo(const ReadingRow& row, std::ostream* out) { *out << row.name; }

class ProtractorReadings : public testing::TestWithParam<ReadingRow> { };

TEST_P(ProtractorReadings, GiveScaleValueAndElevationBesideTheCentre)
{
    const ReadingRow& row = GetParam();
    const ProtractorTrace protractor = PaintProtractor(row.radius, row.tap);

    EXPECT_EQ(protractor.Reading(), row.reading);
    EXPECT_EQ(protractor.Ray(), (LineRecord { 0, row.radius, row.tap.x, row.tap.y, "dash", kRed }));
}

// The first number is the angle from straight up, the second 90 minus it. A tap at (100, 200) lies
// 53 below the centre and 100 to its right, giving 117.92 and -27.92. The text box starts 5 below
// the base line for taps above it, and 20 above it for taps on or below it.
INSTANTIATE_TEST_SUITE_P(Taps, ProtractorReadings,
    testing::Values(ReadingRow { "AboveAt45", 147, { 100, 47 }, { { 0, 152, 90, 177 }, 32, "(45.00\",45.00\")" } },
        ReadingRow { "OnTheBaseLine", 147, { 100, 147 }, { { 0, 127, 90, 177 }, 32, "(90.00\",0.00\")" } },
        ReadingRow { "BelowTheBaseLine", 147, { 100, 200 }, { { 0, 127, 90, 177 }, 32, "(117.92\",-27.92\")" } },
        ReadingRow { "Steep", 147, { 120, 20 }, { { 0, 152, 90, 177 }, 32, "(43.38\",46.62\")" } },
        ReadingRow { "LeftColumnAbove", 147, { 0, 10 }, { { 0, 152, 90, 177 }, 32, "(-0.00\",90.00\")" } },
        ReadingRow { "LeftColumnBelow", 147, { 0, 200 }, { { 0, 127, 90, 177 }, 32, "(180.00\",-90.00\")" } },
        ReadingRow {
            "OnTheCentreReadsAsTheBaseLine", 147, { 0, 147 }, { { 0, 127, 90, 177 }, 32, "(90.00\",0.00\")" } },
        ReadingRow { "FullScreenAt45", 160, { 100, 60 }, { { 0, 165, 90, 190 }, 32, "(45.00\",45.00\")" } },
        // R - P.y wraps around as the device's 32-bit subtraction does: 147 + 2^31 is below the line.
        ReadingRow { "RiseWrapsAround", 147, { 2147483647, -2147483647 - 1 },
            { { 0, 127, 90, 177 }, 32, "(135.00\",-45.00\")" } }),
    [](const testing::TestParamInfo<ReadingRow>& info) { return info.param.name; });

TEST(Protractor, PutsBackThePenItFoundAndDeletesTheRayPen)
{
    CDC dc(nullptr);
    // The pen is compared by address, so an equal copy put in its place would not do.
    CPen* const penOnEntry = dc.CurrentPen();
    const int livePens = CPen::LiveCount();

    CProtractor::Draw(dc, kScreenWidth, 147, { 100, 47 });

    EXPECT_EQ(dc.CurrentPen(), penOnEntry);
    EXPECT_EQ(CPen::LiveCount(), livePens);
}

}
