#include "platform/window/EmulatedScreen.h"

#include "platform/window/DeviceScreen.h"

#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWindow>

namespace {

// Asks for full screen once the window is on the display. A phone compositor (phoc) never
// draws a Wayland window that is full screen from its first frame; one that asks after
// being shown is drawn. Meanwhile the window has no title bar, so that where the shell keeps
// it maximized instead, it still fills the display.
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
        if (event->type() == QEvent::Expose && m_widget.windowHandle()->isExposed()) {
            m_widget.windowHandle()->removeEventFilter(this);
            QTimer::singleShot(0, &m_widget, [widget = &m_widget] { widget->showFullScreen(); });
        }
        return false;
    }

private:
    QWidget& m_widget;
};

}

EmulatedScreen::EmulatedScreen(int width, int height, Showing showing)
    : m_pScreen(std::make_unique<DeviceScreen>(width, height))
{
    if (showing == Showing::Hidden)
        return;
    if (showing == Showing::Window)
        m_pScreen->show();
    else if (QGuiApplication::platformName() == QLatin1String("wayland"))
        new FullScreenOnceShown(*m_pScreen);
    else
        m_pScreen->showFullScreen();
}

EmulatedScreen::~EmulatedScreen() = default;

bool EmulatedScreen::IsTaskBarVisible() const { return m_pScreen->IsTaskBarVisible(); }

bool EmulatedScreen::IsInputPanelButtonVisible() const { return m_pScreen->IsInputPanelButtonVisible(); }

bool EmulatedScreen::SaveSnapshot(const std::string& path) const
{
    return m_pScreen->Snapshot().save(QString::fromStdString(path), "PNG");
}
