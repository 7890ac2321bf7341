#pragma once

#include "platform/core/Types.h"

#include <QWidget>

class CWnd;

// The widget behind a program window: forwards paints, sizes, the stylus and touches (down,
// moves while down, up), and keys to it.
class WindowWidget : public QWidget {
public:
    WindowWidget(CWnd* owner, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool TouchEvent(QEvent* event);

    CWnd* m_pOwner;
    // The stylus is down: a press was delivered and its release was not yet.
    bool m_stylusDown { false };
    // The finger that is the stylus, the first of a touch; -1 when no touch is down.
    int m_touchId { -1 };
    // Where that finger was last, for a touch the system cancels without saying where.
    CPoint m_touchPoint;
};
