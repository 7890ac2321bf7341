/*
 * Checks how a display's height is shared between ruler, bar, protractor pane and note, and which
 * button a point hits. The parameterised test goes beyond rectangles: it draws a ruler at the
 * layout's size and pixel, then reads the mark rows back from the trace, so a strip of the right
 * height with a wrong scale still fails. That needs drawing to be recorded, which its fixture
 * turns on and off around each row; the other tests only compare rectangles.
 */
#include "view/OverlayLayout.h"
#include "platform/gdi/CDC.h"
#include "scales/CStraightRuler.h"
#include "tests/helpers/DrawingTrace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct LayoutCase {
    std::string name;
    double pixelsPerInch;
    int availableHeight;
    int rulerHeight;
};

void PrintTo(const LayoutCase& row, std::ostream* stream) { *stream << row.name; }

// The rows of the centimetre marks, the only lines that start at x 0 and are 45 pixels long.
std::vector<int> CentimetreRows(const std::vector<std::string>& trace)
{
    std::vector<int> rows;
    for (const std::string& line : trace) {
        std::istringstream fields(line);
        std::string kind;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // A failed read leaves the remaining numbers at 0, so a shorter entry cannot pass for a
        // mark.
        fields >> kind >> x1 >> y1 >> x2 >> y2;
        if (kind == "line" && x1 == 0 && x2 == 45)
            rows.push_back(y1);
    }
    return rows;
}

class OverlayLayoutTest : public testing::TestWithParam<LayoutCase> {
protected:
    void SetUp() override { RecordDrawing(true); }
    void TearDown() override { RecordDrawing(false); }
};

// The strip shows fifteen centimetres where the display has room, and its ruler, drawn to
// the layout's pixel, has a centimetre of the display's own pixels.
TEST_P(OverlayLayoutTest, RulerKeepsTheDisplaysCentimetre)
{
    const LayoutCase& row = GetParam();
    const OverlayLayout layout = OverlayLayout::For(PixelLength::PerInch(row.pixelsPerInch), row.availableHeight, true);
    EXPECT_EQ(layout.ruler.Height(), row.rulerHeight);
    EXPECT_EQ(layout.bar.top, layout.ruler.bottom);
    ASSERT_TRUE(layout.protractor);
    EXPECT_EQ(layout.protractor->left, layout.ruler.right);
    EXPECT_EQ(layout.protractor->Height(), 2 * layout.Radius());

    CDC dc(nullptr);
    CStraightRuler::Draw(dc, layout.ruler.Width(), layout.ruler.Height(), layout.pixel);
    const std::vector<int> rows = CentimetreRows(dc.Trace());
    // Fifteen holds for the capped strips too: at 108 pixels per inch the last mark is due near
    // row 605, well past a strip 464 or 120 high, and it still has to be in the trace.
    ASSERT_EQ(rows.size(), 15u);
    // At 96 pixels per inch a centimetre is 37.80 pixels, so mark 14 is due at 539.1. A ruler that
    // rounded its centimetre to 38 first would put it at 542 and fail.
    const double perCentimetre = row.pixelsPerInch / 2.54;
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_NEAR(rows[i], 10.0 + perCentimetre * static_cast<double>(i), 1.0) << "mark " << i;
}

// The three roomy rows come to fifteen centimetres plus 20 pixels, rounded up: 566.9 + 20 gives
// 587 at 96 per inch. The tiny row expects 120 from a room of 100, so the minimum wins over the
// room.
INSTANTIATE_TEST_SUITE_P(Displays, OverlayLayoutTest,
    testing::Values(LayoutCase { "Desktop108DpiFitsFifteenCentimetres", 1280 / (300 / 25.4), 1024, 660 },
        LayoutCase { "Laptop96DpiFitsFifteenCentimetres", 96.0, 768, 587 },
        LayoutCase { "ShortDisplayCapsTheStrip", 108.0, 500, 464 },
        LayoutCase { "TinyRoomKeepsAUsableStrip", 108.0, 100, 120 },
        LayoutCase { "HandheldDefaultDensity", 400 / 3.7, 1024, 659 }),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(OverlayLayoutControlsTest, EachButtonIsHitAndTheGapsAreNot)
{
    using Control = OverlayLayout::Control;
    for (const Control control : { Control::Protractor, Control::Turn, Control::Close }) {
        const CRect rect = OverlayLayout::ControlRect(control);
        EXPECT_EQ(OverlayLayout::ControlAt({ (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 }), control);
        EXPECT_EQ(OverlayLayout::ControlAt({ rect.right + 2, (rect.top + rect.bottom) / 2 }), Control::None);
    }
    EXPECT_EQ(OverlayLayout::ControlAt({ 1, 1 }), Control::None);
}

TEST(OverlayLayoutControlsTest, ProtractorPaneOnlyWhenShown)
{
    EXPECT_FALSE(OverlayLayout::For(PixelLength::PerInch(108.0), 1024, false).protractor);
}

// A note of three lines lies under the bar, and the ruler gives up its room for it.
TEST(OverlayLayoutControlsTest, NoteTakesItsRoomFromTheRuler)
{
    // 500 rows are too few for fifteen centimetres at this density, so the note's height must come
    // out of the ruler. In a tall room the subtraction below would not hold.
    const OverlayLayout layout = OverlayLayout::For(PixelLength::PerInch(108.0), 500, false, 3);
    ASSERT_TRUE(layout.note);
    EXPECT_EQ(layout.note->top, layout.bar.bottom);
    EXPECT_EQ(layout.note->bottom, 500);
    EXPECT_EQ(layout.ruler.Height(),
        500 - OverlayLayout::kBarHeight - 3 * OverlayLayout::kNoteLineHeight - 2 * OverlayLayout::kNoteMargin);
}

}
