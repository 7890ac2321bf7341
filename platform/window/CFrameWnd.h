#pragma once

#include "platform/window/CWnd.h"

#include <functional>
#include <memory>
#include <string>

class CDocument;
class CView;

struct CREATESTRUCT {
    int x { 0 };
    int y { 0 };
    int cx { 0 };
    int cy { 0 };
    std::string title;
};

// A main window holding one view (and, when the program adds one, a command bar above it).
class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the window: PreCreateWindow, then the shell places it, then OnCreate.
    // FALSE when either hook fails.
    BOOL LoadFrame(std::function<std::unique_ptr<CView>()> createView, CDocument* document);
    void InitialUpdateFrame();

    CView* GetActiveView() const { return m_pView.get(); }
    // Commands go to the view first, then to this frame, then to the application.
    BOOL RouteCommand(UINT id);

    // What the view may ask of its frame. A plain frame never fills the screen.
    virtual bool IsFullScreen() const { return false; }
    // Gives the screen back to the other windows; 0 when there was nothing to give back.
    virtual int LeaveFullScreen() { return 0; }
    // The part of the screen the frame covers: its window, or the whole screen in full screen.
    virtual CRect ScreenArea() const;
    // Puts the frame where the shell puts it at start: the work area below the task bar, or
    // the whole screen in full screen. Done again after each change of the screen's size.
    void PlaceOnScreen();

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Creates the view; 0 on success, -1 on failure.
    virtual int OnCreate(CREATESTRUCT* cs);

private:
    void FollowScreen();

    std::function<std::unique_ptr<CView>()> m_createView;
    CDocument* m_pDocument { nullptr };
    std::unique_ptr<CView> m_pView;
    int m_nScreenSubscription { 0 };
};
