#pragma once

#include <QWidget>

class CWnd;

// The widget behind a program window: forwards paints, stylus taps and keys to it.
class WindowWidget : public QWidget {
public:
    WindowWidget(CWnd* owner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    CWnd* m_pOwner;
};
