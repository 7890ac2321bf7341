#pragma once

#include <QWidget>

class CWnd;

// The widget behind a program window: forwards paints, sizes, stylus and touch taps, and keys to it.
class WindowWidget : public QWidget {
public:
    WindowWidget(CWnd* owner, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CWnd* m_pOwner;
};
