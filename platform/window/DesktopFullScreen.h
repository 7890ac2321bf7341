#pragma once

#include <Qt>

class QWidget;

// The desktop's own full-screen state for a window on a display, as the shell's full screen
// asks it there: the whole monitor is the handheld's whole screen. Leaving gives back only
// what entering took: a window the start made full screen stays so, and a maximized one is
// maximized again. Windows without a display (headless runs) never change.
class DesktopFullScreen {
public:
    explicit DesktopFullScreen(QWidget& window);

    void Enter();
    void Leave();

private:
    bool OnDisplay() const;

    QWidget& m_window;
    bool m_bEntered { false };
    Qt::WindowStates m_stateBefore;
};
