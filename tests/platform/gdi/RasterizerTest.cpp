/*
 * Checks the pixels that Rasterizer paints for lines, dashes, ellipses and stretched copies. Small
 * cases draw on a white image and compare its text picture with rows written out by hand. Clipping
 * cases draw the same shape again on a larger image, where it fits whole, and compare the matching
 * window. Coordinates near INT_MIN and INT_MAX check that huge shapes still give the right visible
 * pixels.
 */
#include "platform/gdi/Rasterizer.h"
#include "platform/gdi/CPen.h"

#include "tests/platform/gdi/DrawingTestImage.h"

#include <gtest/gtest.h>

#include <climits>

// A failing box reads as its corners. Outside the unnamed namespace, so that the printer
// finds it beside CRect.
static void PrintTo(const CRect& box, std::ostream* out)
{
    *out << "(" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom << ")";
}

namespace {
// Pen and brush differ so that an ellipse's outline can be told from its filling.
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kPen = RGB(200, 0, 0);
constexpr COLORREF kBrush = RGB(0, 0, 200);

// Ink and pen share '#', as lines use only the ink and ellipses only the pen. A colour that is
// none of these shows as '?' and fails the comparison.
const std::map<QRgb, char> kLegend {
    { qRgb(255, 255, 255), '.' },
    { Rgb(kInk), '#' },
    { Rgb(kPen), '#' },
    { Rgb(kBrush), 'o' },
};

std::string LinePicture(int width, int height, CPoint from, CPoint to, int style = PS_SOLID)
{
    QImage image = WhiteImage(width, height);
    Rasterizer(image).DrawLine(from, to, style, kInk);
    return Picture(image, kLegend);
}

std::string EllipsePicture(int width, int height, const CRect& box)
{
    QImage image = WhiteImage(width, height);
    Rasterizer(image).DrawEllipse(box, kPen, kBrush);
    return Picture(image, kLegend);
}

// Draws a whole scene on a large image shifted by `offset` and returns the window at the origin, for
// comparing a clipped drawing with the same drawing made where nothing needs clipping.
template<typename Draw> QImage CroppedReference(int width, int height, CPoint offset, Draw draw)
{
    // The margin is as wide as the offset on both sides. With an offset of 400 a 10 x 10 window
    // sits in an 810 x 810 image, so a scene whose coordinates stay from -400 to 409 is not
    // clipped there.
    QImage large = WhiteImage(width + 2 * offset.x, height + 2 * offset.y);
    draw(large, offset);
    return large.copy(offset.x, offset.y, width, height);
}

CPoint Shifted(CPoint point, CPoint offset) { return { point.x + offset.x, point.y + offset.y }; }

struct LineCase {
    const char* name;
    int width;
    int height;
    CPoint from;
    CPoint to;
    // The whole image row by row, each row ending in a newline; the dash tests leave the newlines
    // out.
    std::string expected;
};

void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

class RasterizerLine : public testing::TestWithParam<LineCase> { };

TEST_P(RasterizerLine, PaintsTheBresenhamPixelsWithoutTheEndPoint)
{
    const LineCase& row = GetParam();
    EXPECT_EQ(LinePicture(row.width, row.height, row.from, row.to), row.expected);
}

// A line exactly halfway between two rows stays in the earlier one: from (0, 0) to (4, 2) the
// height at x = 1 is 0.5 and the pixel stays in row 0, and at x = 2 it is 1. HugeDiagonal spans
// 2^32 - 1 steps, more than an int holds. On HugeAntiDiagonalMissesTheImage x + y is -1
// throughout, so no point has both coordinates at 0 or above.
INSTANTIATE_TEST_SUITE_P(Lines, RasterizerLine,
    testing::Values(LineCase { "Horizontal", 8, 1, { 0, 0 }, { 5, 0 }, Rows({ "#####..." }) },
        LineCase { "HorizontalLeftwards", 8, 1, { 5, 0 }, { 0, 0 }, Rows({ ".#####.." }) },
        LineCase { "Diagonal", 5, 5, { 0, 0 }, { 4, 4 }, Rows({ "#....", ".#...", "..#..", "...#.", "....." }) },
        LineCase { "Shallow", 9, 4, { 0, 0 }, { 8, 3 }, Rows({ "##.......", "..###....", ".....##..", ".......#." }) },
        LineCase { "SteepUpwards", 4, 8, { 1, 7 }, { 3, 0 },
            Rows({ "....", "...#", "..#.", "..#.", "..#.", "..#.", ".#..", ".#.." }) },
        LineCase { "HalfwayStepWaitsForTheNextColumn", 4, 2, { 0, 0 }, { 4, 2 }, Rows({ "##..", "..##" }) },
        LineCase { "ZeroLength", 3, 3, { 1, 1 }, { 1, 1 }, Rows({ "...", "...", "..." }) },
        LineCase { "WhollyOutside", 3, 3, { -5, -1 }, { 9, -1 }, Rows({ "...", "...", "..." }) },
        LineCase { "HugeDiagonal", 4, 4, { INT_MIN, INT_MIN }, { INT_MAX, INT_MAX },
            Rows({ "#...", ".#..", "..#.", "...#" }) },
        LineCase { "HugeHorizontal", 4, 3, { 0, 1 }, { INT_MAX, 1 }, Rows({ "....", "####", "...." }) },
        LineCase { "HugeAntiDiagonalMissesTheImage", 3, 3, { INT_MAX, INT_MIN }, { INT_MIN, INT_MAX },
            Rows({ "...", "...", "..." }) }),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(RasterizerLineLength, LineFromZeroToFortyFiveCoversPixelsZeroToFortyFour)
{
    EXPECT_EQ(LinePicture(50, 1, { 0, 0 }, { 45, 0 }), std::string(45, '#') + "....." + '\n');
}

TEST(RasterizerLineLength, HugeHalfSlopeKeepsTheSamePixelsAsASmallOne)
{
    // INT_MAX - 1 is exactly twice INT_MAX / 2, so both lines have slope 1/2 and must agree in all
    // ten columns, halfway steps included.
    EXPECT_EQ(LinePicture(10, 10, { 0, 0 }, { INT_MAX - 1, INT_MAX / 2 }), LinePicture(10, 10, { 0, 0 }, { 20, 10 }));
}

// A dashed line's row is a solid line's, with the pixels in one string.
using DashCase = LineCase;

class RasterizerDash : public testing::TestWithParam<DashCase> { };

TEST_P(RasterizerDash, PaintsEighteenSkipsSixFromTheStartPoint)
{
    const DashCase& row = GetParam();
    std::string painted = LinePicture(row.width, row.height, row.from, row.to, PS_DASH);
    // The newlines go so that a vertical line reads as one string too, from top to bottom.
    std::erase(painted, '\n');
    EXPECT_EQ(painted, row.expected);
}

const std::string kOn18(18, '#');
const std::string kOff6(6, '.');

// Rightwards has 60 steps: 18 on, 6 off, 18 on, 6 off and 12 on, then 4 untouched pixels. Upwards
// leaves y = 0 blank because it is the end point. StartLeftOfTheImage reaches x = 0 at step 10, so
// 8 pixels of the first dash are left.
INSTANTIATE_TEST_SUITE_P(Dashes, RasterizerDash,
    testing::Values(DashCase { "Rightwards", 64, 1, { 0, 0 }, { 60, 0 },
                        kOn18 + kOff6 + kOn18 + kOff6 + std::string(12, '#') + "...." },
        // Read from the top: the line starts at the bottom, so the pattern starts there.
        DashCase { "Upwards", 1, 41, { 0, 40 }, { 0, 0 }, "." + std::string(16, '#') + kOff6 + kOn18 },
        DashCase {
            "StartLeftOfTheImage", 30, 1, { -10, 0 }, { 40, 0 }, std::string(8, '#') + kOff6 + std::string(16, '#') },
        // 2^31 steps lie before x = 0, and 2^31 leaves 8 over a whole number of 24-pixel periods.
        DashCase { "HugeStart", 40, 1, { INT_MIN, 0 }, { INT_MAX, 0 }, std::string(10, '#') + kOff6 + kOn18 + kOff6 }),
    [](const testing::TestParamInfo<DashCase>& info) { return std::string(info.param.name); });

TEST(RasterizerDashSlanted, DashesCountStepsAlongTheMajorAxis)
{
    QImage solid = WhiteImage(40, 30);
    QImage dashed = WhiteImage(40, 30);
    // The line is wider than it is high, 39 against 26, so each step moves one column and the step
    // number equals x.
    Rasterizer(solid).DrawLine({ 0, 0 }, { 39, 26 }, PS_SOLID, kInk);
    Rasterizer(dashed).DrawLine({ 0, 0 }, { 39, 26 }, PS_DASH, kInk);
    for (int y = 0; y < solid.height(); ++y) {
        for (int x = 0; x < solid.width(); ++x) {
            // Steps 18 to 23 of each 24 are the gap. There the dashed line must be white;
            // elsewhere it must match the solid line, white pixels included.
            const bool inGap = x % 24 >= 18;
            const QRgb expected = inGap ? qRgb(255, 255, 255) : solid.pixel(x, y);
            EXPECT_EQ(dashed.pixel(x, y), expected) << "x " << x << " y " << y;
        }
    }
}

struct ClipCase {
    const char* name;
    CPoint from;
    CPoint to;
    int style;
};

void PrintTo(const ClipCase& row, std::ostream* out) { *out << row.name; }

class RasterizerLineClip : public testing::TestWithParam<ClipCase> { };

// Clipping must not restart the line at the image's edge: the rounding and the dash pattern have
// to go on as if all the steps outside had been taken.
TEST_P(RasterizerLineClip, KeepsExactlyThePixelsOfTheUnclippedLine)
{
    const ClipCase& row = GetParam();
    QImage clipped = WhiteImage(10, 10);
    Rasterizer(clipped).DrawLine(row.from, row.to, row.style, kInk);
    // The offset of 400 keeps both ends of each row's line inside the large image, so nothing is
    // clipped in the reference. A row with coordinates beyond that margin would need a larger
    // offset.
    const QImage reference = CroppedReference(10, 10, { 400, 400 }, [&](QImage& large, CPoint offset) {
        Rasterizer(large).DrawLine(Shifted(row.from, offset), Shifted(row.to, offset), row.style, kInk);
    });
    EXPECT_EQ(Picture(clipped, kLegend), Picture(reference, kLegend));
}

// DashedAcross enters at x = 0 after 123 steps, which is 5 periods of 24 and 3 more, so its first
// dash there is already partly used up. EndsJustOutside stops at y = 10, the first row below the
// image.
INSTANTIATE_TEST_SUITE_P(Clipping, RasterizerLineClip,
    testing::Values(ClipCase { "SteepThroughTheImage", { -37, -81 }, { 55, 96 }, PS_SOLID },
        ClipCase { "ShallowFromTheLeft", { -250, 3 }, { 260, 8 }, PS_SOLID },
        ClipCase { "UpwardsLeftwards", { 290, 120 }, { -200, -70 }, PS_SOLID },
        ClipCase { "DashedAcross", { -123, 40 }, { 140, -33 }, PS_DASH },
        ClipCase { "EndsInside", { -50, -20 }, { 5, 5 }, PS_SOLID },
        ClipCase { "DashedStartsInside", { 4, 6 }, { -280, 250 }, PS_DASH },
        ClipCase { "EndsJustOutside", { 3, -200 }, { 6, 10 }, PS_SOLID }),
    [](const testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST(RasterizerEllipse, OddCircleIsTheMidpointCircle)
{
    EXPECT_EQ(EllipsePicture(7, 7, { 0, 0, 7, 7 }),
        Rows({ "..###..", ".#ooo#.", "#ooooo#", "#ooooo#", "#ooooo#", ".#ooo#.", "..###.." }));
}

TEST(RasterizerEllipse, KeepsInsideTheBoxWithoutItsRightColumnAndBottomRow)
{
    // The box runs from 1 to 9 with the 9 left out, so the circle fills columns and rows 1 to 8
    // and a blank frame stays around it.
    EXPECT_EQ(EllipsePicture(10, 10, { 1, 1, 9, 9 }),
        Rows({ "..........", "...####...", "..#oooo#..", ".#oooooo#.", ".#oooooo#.", ".#oooooo#.", ".#oooooo#.",
            "..#oooo#..", "...####...", ".........." }));
}

TEST(RasterizerEllipse, EmptyOrInvertedBoxPaintsNothing)
{
    const std::string blank = Picture(WhiteImage(10, 10), kLegend);
    // The boxes have no width, no height, and swapped corners in turn. A swapped box is not put in
    // order first.
    for (const CRect box : { CRect { 5, 5, 5, 9 }, CRect { 2, 2, 8, 2 }, CRect { 8, 8, 2, 2 } })
        EXPECT_EQ(EllipsePicture(10, 10, box), blank);
}

class RasterizerEllipseShape : public testing::TestWithParam<CRect> { };

// Needs no expected picture: it checks properties that hold for an ellipse in a box of any size,
// as long as the box lies inside the 12 x 12 image.
TEST_P(RasterizerEllipseShape, TouchesEverySideOfItsBoxAndIsSymmetric)
{
    const CRect box = GetParam();
    QImage image = WhiteImage(12, 12);
    Rasterizer(image).DrawEllipse(box, kPen, kBrush);
    const auto painted = [&](int x, int y) { return image.pixel(x, y) != qRgb(255, 255, 255); };
    bool touches[4] = {};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
            ASSERT_TRUE(inside || !painted(x, y)) << "x " << x << " y " << y;
            // Outside the box the mirrored coordinate could leave the image: with top 0 and bottom
            // 4, y = 11 would mirror to -8.
            if (!inside)
                continue;
            // The right edge is exclusive, hence the - 1: in a box from 1 to 11, column 1 mirrors
            // to column 10.
            EXPECT_EQ(image.pixel(x, y), image.pixel(box.left + box.right - 1 - x, y)) << "x " << x << " y " << y;
            EXPECT_EQ(image.pixel(x, y), image.pixel(x, box.top + box.bottom - 1 - y)) << "x " << x << " y " << y;
            touches[0] |= painted(x, y) && x == box.left;
            touches[1] |= painted(x, y) && y == box.top;
            touches[2] |= painted(x, y) && x == box.right - 1;
            touches[3] |= painted(x, y) && y == box.bottom - 1;
        }
    }
    EXPECT_TRUE(touches[0] && touches[1] && touches[2] && touches[3]);
}

// Odd and even sides, flat and tall shapes, and boxes of one and two pixels, where outline and
// sides fall together.
INSTANTIATE_TEST_SUITE_P(Boxes, RasterizerEllipseShape,
    testing::Values(CRect { 0, 0, 12, 4 }, CRect { 2, 1, 5, 12 }, CRect { 4, 4, 5, 5 }, CRect { 3, 3, 5, 4 },
        CRect { 0, 0, 12, 12 }, CRect { 1, 2, 11, 9 }, CRect { 0, 5, 12, 7 }));

TEST(RasterizerEllipseClip, CircleCentredOnTheLeftEdgeShowsItsRightHalf)
{
    constexpr int kRadius = 147;
    QImage clipped = WhiteImage(240, 320);
    Rasterizer(clipped).DrawEllipse({ -kRadius, 0, kRadius, 2 * kRadius }, kPen, kBrush);
    // An offset of 200 exceeds the radius of 147, so the whole circle fits in the reference image.
    // No vertical shift is needed, as its 294 rows fit in 320.
    const QImage reference = CroppedReference(240, 320, { 200, 0 }, [&](QImage& large, CPoint offset) {
        Rasterizer(large).DrawEllipse({ offset.x - kRadius, 0, offset.x + kRadius, 2 * kRadius }, kPen, kBrush);
    });
    EXPECT_EQ(Picture(clipped, kLegend), Picture(reference, kLegend));
    // Row 147 runs through the middle of the circle, so x = 0 lies in the filling and x = 146, the
    // last column of the box, on the outline. At the top the outline crosses x = 0 as well.
    EXPECT_EQ(clipped.pixel(0, kRadius), Rgb(kBrush));
    EXPECT_EQ(clipped.pixel(kRadius - 1, kRadius), Rgb(kPen));
    EXPECT_EQ(clipped.pixel(0, 0), Rgb(kPen));
}

TEST(RasterizerEllipseClip, HugeBoxesPaintOnlyTheirVisiblePart)
{
    // This box is 2^32 - 1 wide, more than an int holds, and the image lies near its centre, so
    // only filling shows.
    EXPECT_EQ(EllipsePicture(4, 3, { INT_MIN, INT_MIN, INT_MAX, INT_MAX }), Rows({ "oooo", "oooo", "oooo" }));
    // Near the middle of so tall an ellipse the sides are upright over the three visible rows,
    // leaving the outline in columns 0 and 5. The last box starts far to the right of the image.
    EXPECT_EQ(EllipsePicture(6, 3, { 0, INT_MIN, 6, INT_MAX }), Rows({ "#oooo#", "#oooo#", "#oooo#" }));
    EXPECT_EQ(EllipsePicture(4, 3, { INT_MAX - 8, 0, INT_MAX, 8 }), Rows({ "....", "....", "...." }));
}

class RasterizerStretch : public testing::Test {
protected:
    RasterizerStretch()
        : m_source(2, 2, QImage::Format_RGB32)
    {
        // Four different colours, none of them the white background, so each copied pixel shows
        // which source pixel it came from.
        m_source.setPixel(0, 0, qRgb(255, 0, 0));
        m_source.setPixel(1, 0, qRgb(0, 255, 0));
        m_source.setPixel(0, 1, qRgb(0, 0, 255));
        m_source.setPixel(1, 1, qRgb(0, 0, 0));
    }

    // Blocks are given as x, y, width and height, unlike the edges of a CRect.
    std::string Stretched(int width, int height, const PixelBlock& destination, const PixelBlock& source)
    {
        QImage image = WhiteImage(width, height);
        Rasterizer(image).StretchCopy(destination, m_source, source);
        return Picture(image, m_legend);
    }

    QImage m_source;
    const std::map<QRgb, char> m_legend { { qRgb(255, 255, 255), '.' }, { qRgb(255, 0, 0), 'R' },
        { qRgb(0, 255, 0), 'G' }, { qRgb(0, 0, 255), 'B' }, { qRgb(0, 0, 0), 'K' } };
};

TEST_F(RasterizerStretch, ScalesUpByRepeatingPixels)
{
    EXPECT_EQ(Stretched(5, 5, { 0, 0, 4, 4 }, { 0, 0, 2, 2 }), Rows({ "RRGG.", "RRGG.", "BBKK.", "BBKK.", "....." }));
}

TEST_F(RasterizerStretch, ScalesDownByPickingPixels)
{
    // The one pixel takes a single source colour, not a blend. Its middle, 0.5 * 2 = 1, falls on
    // source pixel (1, 1), the black one.
    EXPECT_EQ(Stretched(2, 2, { 0, 0, 1, 1 }, { 0, 0, 2, 2 }), Rows({ "K.", ".." }));
}

TEST_F(RasterizerStretch, ClipsTheDestination)
{
    // The block covers -2 to 1, so only its last two columns and rows are visible, and they come
    // from the source's lower right pixel. Clipping must not shift or rescale the source.
    EXPECT_EQ(Stretched(3, 3, { -2, -2, 4, 4 }, { 0, 0, 2, 2 }), Rows({ "KK.", "KK.", "..." }));
    // Each source pixel now covers about 2^30 pixels, so the image sees only the first one.
    EXPECT_EQ(Stretched(3, 2, { 0, 0, INT_MAX, INT_MAX }, { 0, 0, 2, 2 }), Rows({ "RRR", "RRR" }));
    // INT_MIN + INT_MAX is -1, so this block ends just before the image.
    EXPECT_EQ(Stretched(3, 2, { INT_MIN, INT_MIN, INT_MAX, INT_MAX }, { 0, 0, 2, 2 }), Rows({ "...", "..." }));
}

TEST_F(RasterizerStretch, EmptyBlocksCopyNothing)
{
    EXPECT_EQ(Stretched(2, 2, { 0, 0, 0, 2 }, { 0, 0, 2, 2 }), Rows({ "..", ".." }));
    // A negative height counts as empty and does not flip the copy.
    EXPECT_EQ(Stretched(2, 2, { 0, 0, 2, 2 }, { 0, 0, 2, -2 }), Rows({ "..", ".." }));
}
}
