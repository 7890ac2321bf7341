#pragma once

#include "platform/core/DisplayFacts.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class DesktopFullScreen;
class QLabel;
class QScreen;

// The emulated handheld screen: one widget of W x H device pixels holding the shell's
// task bar (26 pixels at the top, higher where controls are finger-sized, showing the active
// window's title) and every window of the program as a child widget. It takes the size of
// its window whenever the user or the desktop's shell resizes it, as a handheld's screen
// turns. Platform-internal.
class DeviceScreen : public QWidget {
public:
    static constexpr int kTaskBarHeight = 26;

    enum class Change { Resized, DisplayChanged };
    using Subscriber = std::function<void(Change)>;

    // When the task bar's text is set: at once, or only once the window is shown (ShowBeforeText).
    enum class Text { AtOnce, AfterShowing };

    DeviceScreen(int width, int height, Text text = Text::AtOnce);
    ~DeviceScreen() override;

    static DeviceScreen* Instance();

    // The display showing the screen, as far as the window system tells; nullopt offscreen.
    std::optional<DisplayFacts> ShownDisplay() const;

    // Shows the window before any of its text is measured, then the task bar with its text: the
    // font database, the dearest part of a start, is read once the window is on its way to the
    // display, so it shows as soon as a bare window would.
    void ShowBeforeText();
    // The part of the screen below the task bar, where the shell places windows.
    QRect WorkArea() const;
    void SetTaskBarVisible(bool visible);
    bool IsTaskBarVisible() const;
    void SetInputPanelButtonVisible(bool visible);
    bool IsInputPanelButtonVisible() const;
    void SetTitle(const QString& title);
    // In a window on a display, the shell's full screen is the desktop's: the window covers
    // its monitor, and leaving gives the desktop its window back as it was.
    void SetDesktopFullScreen(bool fullScreen);

    // The whole screen as the user sees it, W x H pixels.
    QImage Snapshot();

    // Windows that follow the screen: told of each change in the order they subscribed, so
    // that a main window is laid out before the dialogs placed over it. The id unsubscribes.
    int Subscribe(Subscriber subscriber);
    void Unsubscribe(int id);
    // The display showing the screen changed: another display, its geometry or its pixel ratio.
    void NotifyDisplayChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A compositor (weston) applies a full-screen state only with the commit that follows its
    // acknowledgement, even at an unchanged size: each exposure in full screen draws the screen
    // again. A tap on the input-panel button toggles the phone's keyboard.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A key that no window on the screen takes, wherever the focus is, still goes to the
    // keyboard's target, as the platform routes keys to the active view.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int TaskBarHeight() const;
    void LayOutTaskBar();
    void SetTaskBarText();
    void Notify(Change change);
    void WatchDisplay(QScreen* display);
    void FollowShell();

    static DeviceScreen* s_pInstance;
    QWidget* m_pTaskBar;
    QLabel* m_pTitle;
    QLabel* m_pInputPanelButton;
    std::unique_ptr<DesktopFullScreen> m_pDesktopFullScreen;
    std::map<int, Subscriber> m_subscribers;
    // Counted across screens, so that a window outliving one screen never unsubscribes
    // another window from the next.
    static int s_nextSubscriber;
    bool m_bWatchingWindow { false };
    QPointer<QScreen> m_pWatchedDisplay;
    // The title bar was dropped for a phone's shell, and comes back when the window leaves it.
    bool m_bTitleDropped { false };
    bool m_bTextSet { false };
};
