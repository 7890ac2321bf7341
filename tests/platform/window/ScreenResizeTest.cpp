/*
 * Checks that a resized screen ends up the same as one that had the new size from the start. Each
 * sized case runs a reference program at the target size, keeps its rectangles, paint trace and
 * snapshot, then resizes a second program from 240 x 320 and compares. Program ties screen, frame
 * and view together and paints once while it is built, so a test begins with an up-to-date view.
 * Smaller tests cover the size limits, a display change without a resize and a run without a
 * display.
 */
#include "platform/gdi/CDC.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"
#include "platform/window/CurrentDisplay.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/SystemMetrics.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Draws what a view sizes itself by: its client rectangle and the screen's size.
class SizeView : public CView {
public:
    // No layout gives a size of -1, so a missing OnSize call cannot pass for a real one.
    CPoint m_lastSize { -1, -1 };
    int m_nDisplayChanges { 0 };

    void OnSize(UINT, int cx, int cy) override { m_lastSize = { cx, cy }; }
    void OnDisplayChange(UINT, int, int) override { ++m_nDisplayChanges; }

protected:
    void OnDraw(CDC* pDC) override
    {
        CRect client;
        GetClientRect(&client);
        // The diagonal depends on the client rectangle and the upright line on the screen metrics,
        // so a stale value of either changes the picture.
        pDC->MoveTo(0, 0);
        pDC->LineTo(client.right - 1, client.bottom - 1);
        pDC->MoveTo(GetSystemMetrics(SM_CXSCREEN) / 2, 0);
        pDC->LineTo(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN));
    }
};

class Frame : public CFrameWnd {
public:
    explicit Frame(bool fullScreen)
        : m_bFull(fullScreen)
    {
    }
    bool IsFullScreen() const override { return m_bFull; }

private:
    bool m_bFull;
};

// One program window on a screen of its own, painted as the headless run paints it.
struct Program {
    Program(int width, int height, bool fullScreen)
        : screen(std::make_unique<DeviceScreen>(width, height))
        , frame(fullScreen)
    {
        screen->show();
        EXPECT_TRUE(frame.LoadFrame([] { return std::make_unique<SizeView>(); }, nullptr));
        frame.ShowWindow(SW_SHOW);
        Paint();
    }

    // The cast holds because the factory given to LoadFrame makes nothing but a SizeView.
    SizeView& View() const { return static_cast<SizeView&>(*frame.GetActiveView()); }

    void Paint() const
    {
        QApplication::processEvents();
        View().UpdateWindow();
    }

    CRect Rect(const CWnd& window) const
    {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }

    // Declared before the frame, so it is built first and destroyed last: the frame never outlives
    // its screen.
    std::unique_ptr<DeviceScreen> screen;
    Frame frame;
};

struct ResizeCase {
    std::string name;
    QSize size;
    bool fullScreen;
};

// GoogleTest finds this overload by argument type and prints the name in failure messages instead
// of the raw bytes.
void PrintTo(const ResizeCase& row, std::ostream* stream) { *stream << row.name; }

class ScreenResizeTest : public testing::TestWithParam<ResizeCase> { };

// A screen resized to W x H lays out and paints exactly what a start at W x H does.
TEST_P(ScreenResizeTest, PaintsWhatAStartAtTheNewSizePaints)
{
    const ResizeCase& row = GetParam();
    CRect startedFrame;
    CRect startedView;
    QImage started;
    std::vector<std::string> startedTrace;
    {
        Program program(row.size.width(), row.size.height(), row.fullScreen);
        startedFrame = program.Rect(program.frame);
        startedView = program.Rect(program.View());
        // The trace is static, so it has to be copied before the second program paints and
        // replaces it.
        startedTrace = CView::LastPaintTrace();
        started = program.screen->Snapshot();
    }
    Program program(240, 320, row.fullScreen);
    // No event runs between the resize and the check below, so the resize itself must invalidate
    // the view. Painting first would clear that state and hide the difference between a new size
    // and the same one.
    program.screen->resize(row.size);
    // Only a new size is a change to follow.
    EXPECT_EQ(program.View().IsInvalid(), row.size != QSize(240, 320));
    program.Paint();

    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), row.size.width());
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), row.size.height());
    EXPECT_EQ(program.Rect(program.frame), startedFrame);
    EXPECT_EQ(program.Rect(program.View()), startedView);
    EXPECT_EQ(program.View().m_lastSize, (CPoint { startedView.Width(), startedView.Height() }));
    EXPECT_EQ(CView::LastPaintTrace(), startedTrace);
    EXPECT_EQ(program.screen->Snapshot(), started);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenResizeTest,
    testing::Values(ResizeCase { "Larger", { 480, 640 }, false }, ResizeCase { "LargerFullScreen", { 480, 640 }, true },
        ResizeCase { "Landscape", { 320, 240 }, false }, ResizeCase { "Smallest", { 64, 64 }, false },
        ResizeCase { "SmallestFullScreen", { 64, 64 }, true }, ResizeCase { "Phone", { 1080, 1920 }, false },
        ResizeCase { "Same", { 240, 320 }, false }),
    [](const testing::TestParamInfo<ResizeCase>& info) { return info.param.name; });

TEST(ScreenLimitTest, TheWindowStopsAtTheSmallestAndLargestScreen)
{
    Program program(240, 320, false);
    // Each side is limited on its own: 10 is raised to 64 and 20000 is cut to 8192.
    program.screen->resize(10, 20000);
    program.Paint();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 64);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 8192);
}

TEST(DisplayChangeTest, TheViewHearsOfANewDisplayAndRepaints)
{
    Program program(240, 320, false);
    // The view has to be valid here, or the last check would pass without the notification having
    // done anything.
    ASSERT_FALSE(program.View().IsInvalid());
    program.screen->NotifyDisplayChanged();
    EXPECT_EQ(program.View().m_nDisplayChanges, 1);
    EXPECT_TRUE(program.View().IsInvalid());
}

TEST(CurrentDisplayTest, AnOffscreenRunHasNoDisplay) { EXPECT_FALSE(CurrentDisplayFacts().has_value()); }

}
