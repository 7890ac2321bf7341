/*
 * Sends command ids through the frame's RouteCommand and records whose handler ran. The maps of
 * the view, the frame and the application overlap, so the order in which they are asked decides
 * the result. Each OnCmdMsg tries its own map first and then its base class, and the handlers
 * append to one shared list that the test clears before each command.
 */
#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"
#include "platform/window/CWinApp.h"
#include "platform/window/EmulatedScreen.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

std::vector<std::string> s_handled;

constexpr UINT kShared = 1; // in the view's, the frame's and the application's maps
constexpr UINT kFrameApp = 2; // in the frame's and the application's
constexpr UINT kAppOnly = 3; // in the application's only

class RecordingView : public CView {
public:
    // The base class is asked only when the map has no entry for the id; a nonzero result means
    // the command was handled.
    BOOL OnCmdMsg(UINT id) override { return DispatchCommand(this, Map(), id) || CView::OnCmdMsg(id); }

protected:
    void OnDraw(CDC*) override { }

private:
    // The array is static, so the span stays valid after the return.
    static std::span<const CommandEntry<RecordingView>> Map()
    {
        static constexpr CommandEntry<RecordingView> map[] = { { kShared, &RecordingView::OnShared } };
        return map;
    }
    void OnShared() { s_handled.push_back("view"); }
};

class RecordingFrame : public CFrameWnd {
public:
    BOOL OnCmdMsg(UINT id) override { return DispatchCommand(this, Map(), id) || CFrameWnd::OnCmdMsg(id); }

private:
    static std::span<const CommandEntry<RecordingFrame>> Map()
    {
        static constexpr CommandEntry<RecordingFrame> map[]
            = { { kShared, &RecordingFrame::OnCommand }, { kFrameApp, &RecordingFrame::OnCommand } };
        return map;
    }
    void OnCommand() { s_handled.push_back("frame"); }
};

class RecordingApp : public CWinApp {
public:
    BOOL OnCmdMsg(UINT id) override { return DispatchCommand(this, Map(), id) || CWinApp::OnCmdMsg(id); }

private:
    static std::span<const CommandEntry<RecordingApp>> Map()
    {
        static constexpr CommandEntry<RecordingApp> map[] = { { kShared, &RecordingApp::OnCommand },
            { kFrameApp, &RecordingApp::OnCommand }, { kAppOnly, &RecordingApp::OnCommand } };
        return map;
    }
    void OnCommand() { s_handled.push_back("app"); }
};

}

TEST(CommandRoutingTest, TheViewComesFirstThenTheFrameThenTheApplication)
{
    EmulatedScreen screen(240, 320);
    // The application is never handed to the frame, yet commands must reach it, so it has to exist
    // while they are routed.
    RecordingApp app;
    RecordingFrame frame;
    ASSERT_TRUE(frame.LoadFrame([] { return std::make_unique<RecordingView>(); }, nullptr));

    const std::pair<UINT, const char*> cases[] = { { kShared, "view" }, { kFrameApp, "frame" }, { kAppOnly, "app" } };
    for (const auto& [id, handler] : cases) {
        s_handled.clear();
        EXPECT_TRUE(frame.RouteCommand(id));
        // Comparing the whole list also catches a command that goes on to a second handler.
        EXPECT_EQ(s_handled, std::vector<std::string> { handler }) << "command " << id;
    }
    s_handled.clear();
    // No map holds 99, so it passes all three and comes back unhandled.
    EXPECT_FALSE(frame.RouteCommand(99));
    EXPECT_TRUE(s_handled.empty());
}
