#include "platform/gdi/CDC.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"
#include "platform/window/DeviceScreen.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Lines, an ellipse, a cached label and a label wider than its box, which the font engine draws in place.
void DrawSample(CDC& dc, int width, int height)
{
    dc.MoveTo(0, 0);
    dc.LineTo(width - 1, height - 1);
    dc.MoveTo(width - 1, 0);
    dc.LineTo(0, height - 1);
    dc.Ellipse(10, 30, width - 10, height - 40);
    CRect label { 4, 4, width, 24 };
    dc.DrawText("Width 12.5 cm", &label, DT_SINGLELINE);
    CRect narrow { 4, 40, 24, 60 };
    dc.DrawText("Angle 37.25", &narrow, DT_SINGLELINE);
}

class SampleView : public CView {
protected:
    void OnDraw(CDC* pDC) override
    {
        CRect client;
        GetClientRect(&client);
        DrawSample(*pDC, client.Width(), client.Height());
    }
};

class ViewTargetTest : public testing::Test {
protected:
    void SetUp() override
    {
        screen.show();
        ASSERT_TRUE(frame.LoadFrame([] { return std::make_unique<SampleView>(); }, nullptr));
        frame.ShowWindow(SW_SHOW);
        Paint();
    }

    void Paint()
    {
        QApplication::processEvents();
        frame.GetActiveView()->UpdateWindow();
    }

    CRect ViewRect() const
    {
        CRect rect;
        frame.GetActiveView()->GetWindowRect(&rect);
        return rect;
    }

    // The view's part of a picture of the whole screen, as plain opaque pixels.
    QImage ViewPart(const QImage& screenPicture) const
    {
        const CRect rect = ViewRect();
        return screenPicture.copy(rect.left, rect.top, rect.Width(), rect.Height())
            .convertToFormat(QImage::Format_RGB32);
    }

    QImage Expected() const
    {
        const CRect rect = ViewRect();
        QImage expected(rect.Width(), rect.Height(), QImage::Format_RGB32);
        CDC dc(&expected, RGB(255, 255, 255));
        DrawSample(dc, rect.Width(), rect.Height());
        return expected;
    }

    QImage Rendered(QImage::Format format)
    {
        QImage picture(screen.size(), format);
        picture.fill(Qt::black);
        screen.render(&picture);
        return picture;
    }

    // What the window system was handed, read back from the window's own pixels.
    QImage Shown() const { return screen.screen()->grabWindow(screen.winId()).toImage(); }

    DeviceScreen screen { 200, 150 };
    CFrameWnd frame;
};

// Whether the view paints into the window's pixels, an image of either kind or a pixmap, its pixels
// are the ones drawn on a canvas of its own: none shifted, lost or left over.
TEST_F(ViewTargetTest, EveryTargetGetsTheSamePixels)
{
    const QImage expected = Expected();
    EXPECT_EQ(ViewPart(Shown()), expected);
    EXPECT_EQ(ViewPart(Rendered(QImage::Format_RGB32)), expected);
    EXPECT_EQ(ViewPart(Rendered(QImage::Format_ARGB32_Premultiplied)), expected);
    EXPECT_EQ(ViewPart(screen.grab().toImage()), expected);
}

// A scaled or clipped painter gets what it asked for, not the view's pixels at their own size.
TEST_F(ViewTargetTest, ScaledAndClippedTargetsGetWhatTheyAskFor)
{
    const CRect rect = ViewRect();
    QImage doubled(screen.size() * 2, QImage::Format_RGB32);
    {
        QPainter painter(&doubled);
        painter.scale(2, 2);
        screen.render(&painter);
    }
    EXPECT_EQ(ViewPart(doubled.scaled(screen.size())), Expected());

    QImage clipped(screen.size(), QImage::Format_RGB32);
    clipped.fill(Qt::black);
    const QRect left(rect.left, rect.top, rect.Width() / 2, rect.Height());
    screen.render(&clipped, left.topLeft(), QRegion(left));
    EXPECT_EQ(clipped.copy(left), Expected().copy(0, 0, left.width(), left.height()));
    EXPECT_EQ(clipped.pixel(left.right() + 1, left.top()), qRgb(0, 0, 0));
}

// A window over the view, such as a dialog, keeps its pixels when the view alone paints again.
TEST_F(ViewTargetTest, AWindowOverTheViewKeepsItsPixels)
{
    const CRect rect = ViewRect();
    QWidget cover(&screen);
    cover.setAutoFillBackground(true);
    cover.setPalette(QPalette(Qt::red));
    cover.setGeometry(rect.left + 20, rect.top + 20, 40, 30);
    cover.show();
    Paint();
    frame.GetActiveView()->Invalidate();
    Paint();

    const QImage shown = Shown();
    EXPECT_EQ(shown.pixel(rect.left + 40, rect.top + 35), qRgb(255, 0, 0));
    QImage expected = Expected();
    QPainter(&expected).fillRect(20, 20, 40, 30, Qt::red);
    EXPECT_EQ(ViewPart(shown), expected);
}

}
