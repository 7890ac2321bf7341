#include "platform/window/EmulatedScreen.h"

#include "platform/window/DeviceScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// Asks for full screen once the window is on its output. A phone compositor (phoc) never
// draws a Wayland window that is full screen from its first frame; one that asks after
// being shown is drawn. Qt names the window's output in the request, and until the compositor
// says which output it shows the window on, that is the primary one: with several outputs the
// request waits for the window to move to another output, or, on the primary one, for a while.
// Meanwhile the window has no title bar, so that where the shell keeps it maximized instead,
// it still fills the display.
class FullScreenOnceShown : public QObject {
public:
    explicit FullScreenOnceShown(QWidget& widget)
        : QObject(&widget)
        , m_widget(widget)
    {
        m_widget.setWindowFlag(Qt::FramelessWindowHint);
        m_widget.show();
        m_widget.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        QWindow* window = m_widget.windowHandle();
        if (event->type() != QEvent::Expose || !window->isExposed())
            return false;
        window->removeEventFilter(this);
        if (QGuiApplication::screens().size() < 2) {
            QTimer::singleShot(0, this, [this] { Request(); });
            return false;
        }
        connect(window, &QWindow::screenChanged, this, [this] { Request(); });
        QTimer::singleShot(kPrimaryOutputWaitMs, this, [this] { Request(); });
        return false;
    }

private:
    // How long a window the compositor shows on the primary output waits before asking: the
    // compositor names the output within a frame or two.
    static constexpr int kPrimaryOutputWaitMs = 500;

    void Request()
    {
        if (m_bRequested)
            return;
        m_bRequested = true;
        m_widget.showFullScreen();
    }

    QWidget& m_widget;
    bool m_bRequested { false };
};

}

EmulatedScreen::EmulatedScreen(int width, int height, Showing showing)
    : m_pScreen(std::make_unique<DeviceScreen>(
        width, height, showing == Showing::Window ? DeviceScreen::Text::AfterShowing : DeviceScreen::Text::AtOnce))
{
    if (showing == Showing::Hidden)
        return;
    if (showing == Showing::Window)
        m_pScreen->ShowBeforeText();
    else if (QGuiApplication::platformName() == QLatin1String("wayland"))
        new FullScreenOnceShown(*m_pScreen);
    else
        m_pScreen->showFullScreen();
}

EmulatedScreen::~EmulatedScreen() = default;

bool EmulatedScreen::IsTaskBarVisible() const { return m_pScreen->IsTaskBarVisible(); }

bool EmulatedScreen::IsInputPanelButtonVisible() const { return m_pScreen->IsInputPanelButtonVisible(); }
