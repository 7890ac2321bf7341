// What the paint path keeps between paints must never show: a trace left off changes no pixel, a kept
// label matches one drawn where it stands, a kept picture matches the file stretched anew, and a context goes on
// drawing into its own pixels when the image it draws on is copied halfway through.
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/DefaultFont.h"
#include "platform/gdi/ShellImage.h"
#include "tests/helpers/DrawingTrace.h"

#include "tests/platform/gdi/DrawingTestImage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>

namespace {

// Makes four recorded operations, two lines, an ellipse and a text, and leaves the context with
// the pen it came with. The count of 4 in the trace test depends on this.
void DrawSample(CDC& dc)
{
    CPen dashed(PS_DASH, 1, RGB(255, 0, 0));
    dc.MoveTo(0, 3);
    dc.LineTo(90, 47);
    CPen* old = dc.SelectObject(&dashed);
    dc.MoveTo(2, 40);
    dc.LineTo(95, 1);
    // The dashed pen has to be deselected before DeleteObject at the end, or the context would
    // still point to it.
    dc.SelectObject(old);
    dc.Ellipse(10, 10, 41, 30);
    CRect rect { 5, 5, 90, 30 };
    dc.DrawText("12 cm", &rect, DT_SINGLELINE);
    dashed.DeleteObject();
}

class TraceSwitch : public testing::Test {
protected:
    // The switch outlives a test, so it is turned on again here, where a failed assertion cannot
    // skip it.
    ~TraceSwitch() override { RecordDrawing(true); }
};

TEST_F(TraceSwitch, LeftOffRecordsNothingAndPaintsTheSamePixels)
{
    QImage traced = WhiteImage(100, 50);
    QImage untraced = WhiteImage(100, 50);
    {
        CDC dc(&traced);
        DrawSample(dc);
        EXPECT_EQ(dc.Trace().size(), 4u);
    }
    RecordDrawing(false);
    CDC dc(&untraced);
    DrawSample(dc);
    EXPECT_TRUE(dc.Trace().empty());
    EXPECT_EQ(untraced, traced);
}

struct LabelRow {
    const char* name;
    const char* text;
    COLORREF color;
    CPoint at;
};

class KeptLabel : public testing::TestWithParam<LabelRow> { };

// The label as drawn without any cache: its box filled white, then the glyphs.
QImage DrawnInPlace(const LabelRow& row)
{
    // On blue, the white box behind the glyphs shows its exact edges, so a box one pixel too wide
    // would fail.
    QImage image = WhiteImage(120, 30, qRgb(0, 0, 255));
    const QFontMetrics metrics(DefaultFont());
    QPainter painter(&image);
    painter.fillRect(QRect(row.at.x, row.at.y, metrics.horizontalAdvance(row.text), metrics.height()), Qt::white);
    painter.setFont(DefaultFont());
    painter.setPen(QColor(Rgb(row.color)));
    // QPainter places text by its baseline, so the ascent is added to the top.
    painter.drawText(QPoint(row.at.x, row.at.y + metrics.ascent()), QString::fromUtf8(row.text));
    return image;
}

TEST_P(KeptLabel, PaintsWhatDrawingInPlacePaintsAtEveryUse)
{
    const LabelRow& row = GetParam();
    // The first use may have to draw the label; the second can take the kept one. Both must match
    // on a fresh image.
    for (int use = 0; use < 2; ++use) {
        QImage image = WhiteImage(120, 30, qRgb(0, 0, 255));
        CDC dc(&image);
        dc.SetTextColor(row.color);
        CRect rect { row.at.x, row.at.y, 120, 30 };
        dc.DrawText(row.text, &rect, DT_SINGLELINE);
        EXPECT_EQ(image, DrawnInPlace(row)) << "use " << use;
    }
}

// The first three rows share a text but differ in colour or place, so a label kept under its text
// alone would come out black in the red row.
INSTANTIATE_TEST_SUITE_P(Labels, KeptLabel,
    testing::Values(LabelRow { "Black", "14 inch", RGB(0, 0, 0), { 3, 4 } },
        LabelRow { "SameTextInRed", "14 inch", RGB(255, 0, 0), { 3, 4 } },
        LabelRow { "SameTextElsewhere", "14 inch", RGB(0, 0, 0), { 40, 11 } },
        LabelRow { "Quotes", "(45.00\",45.00\")", RGB(255, 0, 0), { 0, 0 } }),
    [](const testing::TestParamInfo<LabelRow>& info) { return info.param.name; });

TEST(KeptPixels, ACopyOfTheImageTakenMidPaintKeepsWhatItShowed)
{
    QImage image = WhiteImage(10, 10);
    CDC dc(&image);
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    // QImage shares its pixels on copying, so at this point both images use the same memory. The
    // context must draw the second line into pixels that belong to image alone, or row 5 of copy
    // would turn black too.
    const QImage copy = image;
    dc.MoveTo(0, 5);
    dc.LineTo(10, 5);

    EXPECT_EQ(copy.pixel(3, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(3, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(3, 0), qRgb(0, 0, 0));
}

const std::string kPicture = std::string(GRADIX_SOURCE_DIR) + "/tests/scales/data/picture.jpg";

QImage Stretched(CBitmap& picture, int width, int height)
{
    QImage canvas = WhiteImage(width, height);
    CDC dc(&canvas);
    CDC memoryDC;
    memoryDC.CreateCompatibleDC(&dc);
    memoryDC.SelectObject(&picture);
    dc.StretchBlt(0, 0, width, height, &memoryDC, 0, 0, picture.Image()->width(), picture.Image()->height(), SRCCOPY);
    memoryDC.SelectObject(static_cast<CBitmap*>(nullptr));
    return canvas;
}

// The picture is kept scaled between paints; every paint must still show what stretching the file shows.
QImage KeptAndStretched(const std::string& path, int width, int height)
{
    const std::unique_ptr<CBitmap> picture = SHLoadImageFile(path, width, height);
    return picture ? Stretched(*picture, width, height) : QImage();
}

TEST(KeptPicture, EveryPaintShowsTheStretchedFileAtEachSize)
{
    CBitmap decoded;
    ASSERT_TRUE(decoded.LoadFromFile(kPicture));
    // The first size comes back after another one, and each is painted twice, so fresh and kept
    // pictures are both compared, with a change of size in between.
    for (const auto& [width, height] : { std::pair { 37, 53 }, std::pair { 240, 320 }, std::pair { 37, 53 } })
        for (int paint = 0; paint < 2; ++paint)
            EXPECT_EQ(KeptAndStretched(kPicture, width, height), Stretched(decoded, width, height))
                << width << " x " << height << ", paint " << paint;
}

TEST(KeptPicture, APictureReplacedInPlaceShowsAtTheNextPaint)
{
    const QTemporaryDir directory;
    const std::string path = directory.filePath("images.jpg").toStdString();
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kPicture), QString::fromStdString(path)));
    // Only fills what is kept for this path and size; the result is not needed.
    KeptAndStretched(path, 24, 32);

    QImage red = WhiteImage(5, 5, qRgb(255, 0, 0));
    // PNG data goes under the .jpg name, so loading has to go by content. It also keeps the red
    // exact, and one plain colour stays the same when stretched.
    ASSERT_TRUE(red.save(QString::fromStdString(path), "PNG"));
    const QImage painted = KeptAndStretched(path, 24, 32);

    EXPECT_EQ(painted, WhiteImage(24, 32, qRgb(255, 0, 0)));
}

}
