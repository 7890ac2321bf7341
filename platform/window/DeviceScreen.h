#pragma once

#include <QRect>
#include <QWidget>

class QLabel;

// The emulated handheld screen: one widget of W x H device pixels holding the shell's
// task bar (26 pixels at the top, showing the active window's title) and every window
// of the program as a child widget. Platform-internal.
class DeviceScreen : public QWidget {
public:
    static constexpr int kTaskBarHeight = 26;

    DeviceScreen(int width, int height);
    ~DeviceScreen() override;

    static DeviceScreen* Instance();

    // The part of the screen below the task bar, where the shell places windows.
    QRect WorkArea() const;
    void SetTaskBarVisible(bool visible);
    bool IsTaskBarVisible() const;
    void SetInputPanelButtonVisible(bool visible);
    bool IsInputPanelButtonVisible() const;
    void SetTitle(const QString& title);

    // The whole screen as the user sees it, W x H pixels.
    QImage Snapshot();

protected:
    // A key that no window on the screen takes, wherever the focus is, still goes to the
    // keyboard's target, as the platform routes keys to the active view.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    static DeviceScreen* s_pInstance;
    QWidget* m_pTaskBar;
    QLabel* m_pTitle;
    QLabel* m_pInputPanelButton;
};
