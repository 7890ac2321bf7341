/*
 * Checks the drawing context CDC by what can be seen of it: the trace, a line of text per drawing
 * operation; the pixels of the QImage it draws on; and the old values its setters return. The
 * trace tests run with and without an image, since recording must not depend on pixels. Others
 * draw on tiny images and compare them with character pictures. The last group paints each scene
 * on two canvases, one filled with white and one with a deferred white background, and requires
 * equal pixels.
 */
#include "platform/gdi/CDC.h"

#include "platform/gdi/CObjectSelection.h"

#include "tests/platform/gdi/DrawingTestImage.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <climits>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace {
// `expected` is the whole trace, so a row may move, select and set colours but must draw exactly
// once.
struct TraceCase {
    const char* name;
    std::function<void(CDC&)> draw;
    std::string expected;
};

void PrintTo(const TraceCase& row, std::ostream* out) { *out << row.name; }

class CDCTrace : public testing::TestWithParam<TraceCase> { };

TEST_P(CDCTrace, RecordsOneLinePerOperation)
{
    QImage image = WhiteImage(20, 20);
    // The cast gives both list elements the type QImage*, without which the loop could not deduce
    // one. Each pass has a new CDC, so position, pen and trace start afresh.
    for (QImage* target : { static_cast<QImage*>(nullptr), &image }) {
        CDC dc(target);
        GetParam().draw(dc);
        EXPECT_EQ(dc.Trace(), std::vector<std::string> { GetParam().expected });
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, CDCTrace,
    testing::Values(
        TraceCase { "LineWithTheStockPen", [](CDC& dc) { dc.LineTo(45, 0); }, "line 0 0 45 0 solid 000000" },
        TraceCase { "LineFromTheCurrentPosition",
            [](CDC& dc) {
                dc.MoveTo(-3, 7);
                dc.LineTo(240, -12);
            },
            "line -3 7 240 -12 solid 000000" },
        TraceCase { "DashedLineColourIsRedGreenBlue",
            [](CDC& dc) {
                // A COLORREF keeps red in its lowest byte, so this value is 0x00AB3412 as a
                // number. The trace writes it in reading order, 1234ab.
                CPen pen(PS_DASH, 0, RGB(0x12, 0x34, 0xAB));
                dc.SelectObject(&pen);
                dc.LineTo(1, 2);
            },
            "line 0 0 1 2 dash 1234ab" },
        TraceCase { "EllipseWithStockPenAndBrush", [](CDC& dc) { dc.Ellipse(-4, -4, 4, 4); },
            "ellipse -4 -4 4 4 000000 ffffff" },
        TraceCase { "EllipseWithSelectedPenAndBrush",
            [](CDC& dc) {
                CPen pen(PS_SOLID, 0, RGB(255, 0, 0));
                CBrush brush(RGB(0, 0, 255));
                dc.SelectObject(&pen);
                dc.SelectObject(&brush);
                dc.Ellipse(CRect { 196, 116, 204, 124 });
            },
            "ellipse 196 116 204 124 ff0000 0000ff" },
        TraceCase { "TextEscapesQuotesAndBackslashes",
            [](CDC& dc) {
                CRect rect { 55, 0, 200, 35 };
                dc.SetTextColor(RGB(255, 0, 0));
                // The trace puts text in quotes, so a quote or backslash within it gets a
                // backslash in front; otherwise a reader could not tell where the text ends.
                dc.DrawText("Angle:1.00(T=2\",B=3\") a\\b", &rect, DT_SINGLELINE);
            },
            R"(text 55 0 200 35 32 ff0000 "Angle:1.00(T=2\",B=3\") a\\b")" },
        TraceCase { "TextKeepsOtherFlags",
            [](CDC& dc) {
                CRect rect { 1, 2, 3, 4 };
                // DT_SINGLELINE is 32, and 32 | 5 gives the 37 in the trace: flags are recorded as
                // passed, even those the drawing may not use.
                dc.DrawText("x", &rect, DT_SINGLELINE | 0x5);
            },
            R"(text 1 2 3 4 37 000000 "x")" },
        TraceCase { "StretchDestination",
            [](CDC& dc) {
                // The source has no bitmap, and the operation is recorded all the same, with its
                // destination as x, y, width and height.
                CDC source;
                dc.StretchBlt(0, 0, 240, 320, &source, 0, 0, 10, 10, SRCCOPY);
            },
            "bitmap 0 0 240 320" }),
    [](const testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

TEST(CDCTraceOnly, MovesAndSelectionsAreNotRecorded)
{
    CDC dc;
    CPen pen(PS_DASH, 0, RGB(255, 0, 0));
    // Selecting is checked in both directions, to the new pen and back to the one it replaced.
    CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(5, 5);
    dc.SelectObject(previous);
    EXPECT_TRUE(dc.Trace().empty());
}

TEST(CDCLines, LineToMovesTheCurrentPositionAndLeavesTheEndUnpainted)
{
    QImage image = WhiteImage(6, 2);
    CDC dc(&image);
    EXPECT_EQ(dc.MoveTo(1, 0), (CPoint { 0, 0 }));
    // Paints x 1 to 3 and stops short of 4. The next line starts at 4, 0 and fills that pixel, so
    // joined lines paint their corner once and row 0 shows four pixels.
    dc.LineTo(4, 0);
    dc.LineTo(4, 2);
    // The position is the end asked for, 4, 2, though that lies below the two-row image.
    EXPECT_EQ(dc.MoveTo(0, 0), (CPoint { 4, 2 }));
    EXPECT_EQ(Picture(image, { { qRgb(255, 255, 255), '.' }, { qRgb(0, 0, 0), '#' } }), Rows({ ".####.", "....#." }));
}

// The viewport's origin moves what is drawn after it is set, and the current position stays the
// drawing's own.
TEST(CDCOrigin, MovesEveryLaterDrawing)
{
    QImage image = WhiteImage(6, 4);
    CDC dc(&image);
    EXPECT_EQ(dc.SetViewportOrg(1, 2), (CPoint { 0, 0 }));
    dc.MoveTo(0, 0);
    // Drawn from 0, 0 to 3, 0 with the origin at 1, 2, this lands on x 1 to 3 of row 2. MoveTo
    // then reports 3, 0 and not 4, 2.
    dc.LineTo(3, 0);
    EXPECT_EQ(dc.MoveTo(0, 1), (CPoint { 3, 0 }));
    dc.LineTo(3, 1);
    EXPECT_EQ(dc.SetViewportOrg(0, 0), (CPoint { 1, 2 }));
    EXPECT_EQ(Picture(image, { { qRgb(255, 255, 255), '.' }, { qRgb(0, 0, 0), '#' } }),
        Rows({ "......", "......", ".###..", ".###.." }));
}

TEST(CDCSelection, SelectObjectReturnsTheObjectItReplaces)
{
    CDC dc;
    // The stock objects belong to the context. The pointers serve to recognise them later and to
    // select them back.
    CPen* stockPen = dc.CurrentPen();
    CBrush* stockBrush = dc.CurrentBrush();
    EXPECT_EQ(stockPen->Style(), PS_SOLID);
    EXPECT_EQ(stockPen->Color(), RGB(0, 0, 0));
    EXPECT_EQ(stockBrush->Color(), RGB(255, 255, 255));

    CPen first(PS_SOLID, 0, RGB(1, 2, 3));
    CPen second(PS_DASH, 0, RGB(4, 5, 6));
    CBrush brush(RGB(7, 8, 9));
    EXPECT_EQ(dc.SelectObject(&first), stockPen);
    EXPECT_EQ(dc.SelectObject(&second), &first);
    // The stock pen and brush go back in before the local ones are destroyed, so the context does
    // not end up pointing at dead objects.
    EXPECT_EQ(dc.SelectObject(stockPen), &second);
    EXPECT_EQ(dc.SelectObject(&brush), stockBrush);
    EXPECT_EQ(dc.SelectObject(stockBrush), &brush);
    EXPECT_EQ(dc.SetTextColor(RGB(255, 0, 0)), RGB(0, 0, 0));
    EXPECT_EQ(dc.SetTextColor(RGB(0, 0, 0)), RGB(255, 0, 0));
}

TEST(CDCEllipse, UsesTheSelectedPenAndBrush)
{
    QImage image = WhiteImage(5, 5);
    CDC dc(&image);
    CPen pen(PS_SOLID, 0, RGB(255, 0, 0));
    CBrush brush(RGB(0, 0, 255));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    dc.Ellipse(0, 0, 5, 5);
    // The right and bottom edges are exclusive, so this ellipse spans pixels 0 to 4: the outline
    // touches the middle of the left edge, the brush fills the centre and the corner stays white.
    EXPECT_EQ(image.pixel(0, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(CDCText, PaintsAnOpaqueBackgroundAndGlyphsOnlyInsideItsRectangle)
{
    // Grey is neither the text's background nor its colour, so a grey pixel is one the text has
    // not touched.
    const QRgb grey = qRgb(128, 128, 128);
    QImage image = WhiteImage(60, 30, grey);
    CDC dc(&image);
    // The rectangle is 30 x 10 pixels and ten wide letters overflow it, so the text has to be
    // clipped, and its background covers the whole inside.
    CRect rect { 10, 5, 40, 15 };
    dc.SetTextColor(RGB(255, 0, 0));
    dc.DrawText("WWWWWWWWWW", &rect, DT_SINGLELINE);

    int white = 0;
    int reddish = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
            if (!inside) {
                EXPECT_EQ(pixel, grey) << "x " << x << " y " << y;
                continue;
            }
            EXPECT_NE(pixel, grey) << "x " << x << " y " << y;
            white += pixel == qRgb(255, 255, 255);
            // Smoothed glyph edges blend red with white, so the test looks for mostly red pixels
            // and does not ask for pure red.
            reddish += qRed(pixel) > 200 && qGreen(pixel) < 150 && qBlue(pixel) < 150;
        }
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(reddish, 0);
}

TEST(CDCText, BackgroundCoversOnlyTheTextsOwnExtent)
{
    const QRgb grey = qRgb(128, 128, 128);
    QImage image = WhiteImage(200, 60, grey);
    CDC dc(&image);
    CRect rect { 0, 0, 200, 60 };
    // A single narrow letter leaves most of the rectangle free. The far right and the bottom must
    // stay grey, while the top left corner lies within the text's own background.
    EXPECT_GT(dc.DrawText("i", &rect, DT_SINGLELINE), 0);
    EXPECT_EQ(image.pixel(199, 0), grey);
    EXPECT_EQ(image.pixel(0, 59), grey);
    EXPECT_NE(image.pixel(0, 0), grey);
}

// A text too wide for its rectangle breaks between words, or inside a word with no room at all;
// each line is its own single-line text below the last, and none is wider than the rectangle.
TEST(CDCText, WordBreakWrapsToTheWidthLineByLine)
{
    const std::string words = "one two three four /a/long/path/without/any/blank";
    CDC dc;
    CRect rect { 10, 20, 90, 36 };
    const int height = dc.DrawText(words, &rect, DT_WORDBREAK);
    ASSERT_GE(dc.Trace().size(), 3u);
    int top = 20;
    std::string letters;
    for (const std::string& line : dc.Trace()) {
        // rfind with position 0 tests for a prefix. The rectangle keeps its left, right and height
        // of 16 and only moves down; the flags read 32, DT_SINGLELINE, although DT_WORDBREAK was
        // passed.
        EXPECT_EQ(
            line.rfind("text 10 " + std::to_string(top) + " 90 " + std::to_string(top + 16) + " 32 000000 \"", 0), 0u)
            << line;
        // Takes what stands between the first quote and the closing one. This works because the
        // words hold no quote or backslash that the trace would escape.
        const std::string text = line.substr(line.find('"') + 1, line.size() - line.find('"') - 2);
        EXPECT_LE(dc.GetTextWidth(text), 80) << line;
        // A blank at a break may be dropped, so only the letters are gathered and compared: none
        // may be lost, doubled or moved.
        std::erase(letters += text, ' ');
        // The returned height covers all lines, so divided by their number it is the step from one
        // line to the next.
        top += height / static_cast<int>(dc.Trace().size());
    }
    std::string expected = words;
    std::erase(expected, ' ');
    EXPECT_EQ(letters, expected);
}

// A larger font's lines stand on taller rectangles, and the selection puts the default font back.
TEST(CDCText, ALargerFontDrawsTallerLinesUntilItsSelectionEnds)
{
    CDC dc;
    CRect rect { 0, 0, 400, 16 };
    const int small = dc.DrawText("20.00", &rect, DT_WORDBREAK);
    const int smallWidth = dc.GetTextWidth("20.00");
    {
        // The font is declared before the selection, so the selection ends first and has put the
        // old font back by the time this one is destroyed.
        CFont font(60);
        CObjectSelection selection(dc);
        selection.Select(font);
        EXPECT_GT(dc.DrawText("20.00", &rect, DT_WORDBREAK), 3 * small);
        EXPECT_GT(dc.GetTextWidth("20.00"), 3 * smallWidth);
        EXPECT_GE(CFont::DigitHeight(60), 40);
    }
    EXPECT_EQ(dc.GetTextWidth("20.00"), smallWidth);
}

// The print for a height in millimetres: the smallest pixel size whose digits reach it.
TEST(CFontSize, TheSmallestWhoseDigitsReachTheMillimetres)
{
    const struct {
        double mm;
        // The size of one pixel in millimetres. At 25.4 / 96 a digit of 2.5 mm needs at least 9.45
        // pixels; at 0.1 a digit of 8 mm needs 80.
        double pixelMm;
    } rows[] = { { 2.5, 25.4 / 96 }, { 2.5, 2 * 68.0 / 720 }, { 4.0, 2 * 68.0 / 720 }, { 8.0, 0.1 } };
    for (const auto& row : rows) {
        const int size = CFont::PixelSizeForDigits(row.mm, row.pixelMm);
        EXPECT_GE(CFont::DigitHeight(size) * row.pixelMm, row.mm) << row.mm << " mm at " << row.pixelMm;
        // The size found reaches the height and one less does not, which together make it the
        // smallest.
        EXPECT_LT(CFont::DigitHeight(size - 1) * row.pixelMm, row.mm) << row.mm << " mm at " << row.pixelMm;
    }
}

TEST(CDCText, RectanglesOutsideTheImageOrFarAwayPaintNothing)
{
    QImage image = WhiteImage(20, 20, qRgb(1, 2, 3));
    const QImage before = image;
    CDC dc(&image);
    // Left of the image, wider than an int can count, empty, turned inside out, and close to the
    // largest coordinate. Width and position arithmetic must survive the extremes without
    // overflowing into the picture.
    for (CRect rect : { CRect { -50, 0, -1, 20 }, CRect { INT_MIN, INT_MIN, INT_MAX, INT_MAX }, CRect { 0, 0, 0, 0 },
             CRect { 15, 15, 5, 5 }, CRect { INT_MAX - 5, 0, INT_MAX, 20 } })
        dc.DrawText("text", &rect, DT_SINGLELINE);
    EXPECT_EQ(image, before);
    EXPECT_EQ(dc.DrawText("text", nullptr, DT_SINGLELINE), 0);
    // Five rectangles give five lines, even where nothing was painted; the call with a null
    // rectangle returns 0 and adds none.
    EXPECT_EQ(dc.Trace().size(), 5u);
}

TEST(CDCMemory, StretchBltCopiesTheSelectedBitmapScaled)
{
    QTemporaryDir directory;
    // The bitmap is loaded from a file, so the picture is saved first; QTemporaryDir removes it at
    // the end of the test.
    const QString path = directory.filePath("two.png");
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    ASSERT_TRUE(picture.save(path));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromFile(path.toStdString()));

    QImage screen = WhiteImage(5, 2);
    CDC dc(&screen);
    {
        CDC memoryDC;
        ASSERT_TRUE(memoryDC.CreateCompatibleDC(&dc));
        // Only contexts made by CreateCompatibleDC count: `dc` is alive too and is not included.
        EXPECT_EQ(CDC::LiveMemoryDCCount(), 1);
        EXPECT_EQ(memoryDC.SelectObject(&bitmap), nullptr);
        // Two source pixels stretched to 4 x 2 make a 2 x 2 block each, RRBB. The fifth column
        // lies outside the destination and stays white.
        EXPECT_TRUE(dc.StretchBlt(0, 0, 4, 2, &memoryDC, 0, 0, 2, 1, SRCCOPY));
        // A null pointer deselects the bitmap. The cast picks the bitmap overload, as a bare
        // nullptr would fit those for pens and brushes as well.
        EXPECT_EQ(memoryDC.SelectObject(static_cast<CBitmap*>(nullptr)), &bitmap);
    }
    // Leaving the block is enough to end a memory context; DeleteDC is not required.
    EXPECT_EQ(CDC::LiveMemoryDCCount(), 0);
    EXPECT_EQ(Picture(screen, { { qRgb(255, 255, 255), '.' }, { qRgb(255, 0, 0), 'R' }, { qRgb(0, 0, 255), 'B' } }),
        Rows({ "RRBB.", "RRBB." }));
    EXPECT_EQ(dc.Trace(), std::vector<std::string> { "bitmap 0 0 4 2" });
}

TEST(CDCMemory, DeleteDCEndsTheMemoryContextOnce)
{
    CDC memoryDC;
    // A plain context is not a memory context, so there is nothing to delete.
    EXPECT_FALSE(memoryDC.DeleteDC());
    ASSERT_TRUE(memoryDC.CreateCompatibleDC(nullptr));
    // A second creation is refused and leaves the first in place, so the count stays at 1.
    EXPECT_FALSE(memoryDC.CreateCompatibleDC(nullptr));
    EXPECT_EQ(CDC::LiveMemoryDCCount(), 1);
    EXPECT_TRUE(memoryDC.DeleteDC());
    EXPECT_FALSE(memoryDC.DeleteDC());
    EXPECT_EQ(CDC::LiveMemoryDCCount(), 0);
}

TEST(CDCMemory, StretchFromAContextWithoutPixelsFails)
{
    QImage screen = WhiteImage(4, 4);
    const QImage before = screen;
    CDC dc(&screen);
    CDC memoryDC;
    // A memory context starts without a bitmap, so there are no pixels to copy until one is
    // selected. That and a null source both return FALSE and leave the screen alone.
    memoryDC.CreateCompatibleDC(&dc);
    EXPECT_FALSE(dc.StretchBlt(0, 0, 4, 4, &memoryDC, 0, 0, 1, 1, SRCCOPY));
    EXPECT_FALSE(dc.StretchBlt(0, 0, 4, 4, nullptr, 0, 0, 1, 1, SRCCOPY));
    EXPECT_EQ(screen, before);
}

// A paint on a deferred white background must leave exactly the pixels of a paint on a canvas filled
// white first, whatever the canvas held before.
struct BackgroundCase {
    const char* name;
    // `pictureDC` holds a picture of one red and one blue pixel, for the paints that copy.
    std::function<void(CDC&, CDC& pictureDC)> paint;
};

void PrintTo(const BackgroundCase& row, std::ostream* out) { *out << row.name; }

class CDCBackground : public testing::TestWithParam<BackgroundCase> { };

TEST_P(CDCBackground, PaintsWhatAFilledCanvasWouldShow)
{
    QImage pixels = WhiteImage(2, 1, qRgb(255, 0, 0));
    pixels.setPixel(1, 0, qRgb(0, 0, 255));
    CBitmap picture;
    ASSERT_TRUE(picture.LoadFromImage(pixels));
    const auto paint = [&](QImage& canvas, std::optional<COLORREF> background) {
        // The context lives only as long as this lambda runs, so whatever it has put off must be
        // on the canvas when it is destroyed, before the images are compared. The row "nothing"
        // depends on this alone.
        CDC dc = background ? CDC(&canvas, *background) : CDC(&canvas);
        CDC pictureDC;
        pictureDC.CreateCompatibleDC(&dc);
        pictureDC.SelectObject(&picture);
        GetParam().paint(dc, pictureDC);
    };
    QImage expected = WhiteImage(12, 8);
    paint(expected, std::nullopt);
    // No paint below selects this green, so any of it left over makes the comparison fail.
    QImage stale = WhiteImage(12, 8, qRgb(0, 128, 0));
    paint(stale, RGB(255, 255, 255));
    EXPECT_EQ(stale, expected);
}

INSTANTIATE_TEST_SUITE_P(Paints, CDCBackground,
    testing::Values(BackgroundCase { "nothing", [](CDC&, CDC&) {} },
        BackgroundCase { "line", [](CDC& dc, CDC&) { dc.LineTo(9, 5); } },
        BackgroundCase { "white_ellipse", [](CDC& dc, CDC&) { dc.Ellipse(1, 1, 9, 7); } },
        BackgroundCase { "white_ellipse_over_a_line",
            [](CDC& dc, CDC&) {
                dc.LineTo(12, 8);
                // The white interior has to cover the black line. A white fill makes no difference
                // on untouched background, but it does wherever something was drawn before.
                dc.Ellipse(1, 1, 9, 7);
            } },
        BackgroundCase { "second_white_ellipse_over_the_first",
            [](CDC& dc, CDC&) {
                dc.Ellipse(0, 0, 8, 6);
                // Overlaps the first ellipse, whose black outline must vanish under the second
                // one's white interior.
                dc.Ellipse(3, 2, 11, 8);
            } },
        BackgroundCase { "red_ellipse",
            [](CDC& dc, CDC&) {
                CBrush red(RGB(255, 0, 0));
                dc.SelectObject(&red);
                dc.Ellipse(1, 1, 9, 7);
            } },
        BackgroundCase { "text",
            [](CDC& dc, CDC&) {
                CRect rect { 0, 0, 12, 8 };
                dc.DrawText("8", &rect, DT_SINGLELINE);
            } },
        BackgroundCase { "copy_over_everything",
            [](CDC& dc, CDC& pictureDC) { dc.StretchBlt(-1, 0, 14, 8, &pictureDC, 0, 0, 2, 1, SRCCOPY); } },
        BackgroundCase { "copy_over_a_part",
            [](CDC& dc, CDC& pictureDC) { dc.StretchBlt(1, 0, 11, 8, &pictureDC, 0, 0, 2, 1, SRCCOPY); } },
        BackgroundCase { "copy_of_a_block_beyond_the_picture",
            [](CDC& dc, CDC& pictureDC) { dc.StretchBlt(0, 0, 12, 8, &pictureDC, 0, 0, 4, 1, SRCCOPY); } },
        BackgroundCase { "line_over_a_copy",
            [](CDC& dc, CDC& pictureDC) {
                // The copy covers the whole 12 x 8 canvas, so no background is needed beneath it,
                // and the line must then fall on the copied pixels and not on white.
                dc.StretchBlt(0, 0, 12, 8, &pictureDC, 0, 0, 2, 1, SRCCOPY);
                dc.LineTo(9, 5);
            } }),
    [](const testing::TestParamInfo<BackgroundCase>& info) { return std::string(info.param.name); });
}
