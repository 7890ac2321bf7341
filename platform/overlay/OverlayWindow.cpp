/*
 * Gives the overlay's widget a plain interface and makes the choices that depend on the platform,
 * from Qt's platform name and the session's environment. Whether the window is see-through is
 * settled once, at construction. The first Show places the window by its size at that moment, so
 * panes set beforehand count towards its place.
 */
#include "platform/overlay/OverlayWindow.h"

#include "platform/core/AppIdentity.h"
#include "platform/core/MessageSink.h"
#include "platform/core/Translate.h"
#include "platform/overlay/OverlayWidget.h"
#include "platform/overlay/X11Desktop.h"
#include "platform/window/CurrentDisplay.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Without one, Qt can neither raise nor activate a window, and says so in its own words.
bool OnADisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool DesktopNamed(const char* name)
{
    // The variable may hold a list such as "ubuntu:GNOME", so the name is looked for anywhere in
    // it.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String(name), Qt::CaseInsensitive);
}

// Where it first shows: a third of the way across the display, its middle on the display's.
QPoint FirstPlace(const QScreen& display, QSize size)
{
    const QRect room = display.availableGeometry();
    // On a room 1920 wide from 0, a window 300 wide gets x = 640 - 150 = 490, which puts its
    // middle at 640.
    return QPoint(room.left() + room.width() / 3 - size.width() / 2, room.center().y() - size.height() / 2);
}

}

// Only X11 can lack a compositor, so only there is one asked for; a compositor started later
// changes nothing for this window.
OverlayWindow::OverlayWindow(OverlayClient& client, const std::string& title)
    : m_pWidget(std::make_unique<OverlayWidget>(client, !OnX11() || X11Desktop::CompositorRunning()))
{
    m_pWidget->setWindowTitle(QString::fromStdString(title));
}

OverlayWindow::~OverlayWindow() = default;

void OverlayWindow::SetPanes(std::vector<OverlayPane> panes) { m_pWidget->SetPanes(std::move(panes)); }

void OverlayWindow::Turn() { m_pWidget->Turn(); }

int OverlayWindow::QuarterTurns() const { return m_pWidget->QuarterTurns(); }

void OverlayWindow::Show()
{
    // Only the first Show places the window; later ones leave it where the user moved it.
    if (!m_bShown && m_pWidget->screen())
        m_pWidget->move(FirstPlace(*m_pWidget->screen(), m_pWidget->size()));
    m_bShown = true;
    m_pWidget->show();
    if (!OnADisplay()) {
        WriteToStandardError(AppIdentity::Current().name + ": "
            + Tr("Overlay", "the overlay needs a display, and a headless run has none") + '\n');
        return;
    }
    m_pWidget->raise();
    m_pWidget->activateWindow();
}

void OverlayWindow::Redraw() { m_pWidget->Redraw(); }

void OverlayWindow::Nudge(int dx, int dy)
{
    // Wayland lets no client set its own window's position, so elsewhere a nudge does nothing.
    if (OnX11())
        m_pWidget->move(m_pWidget->pos() + QPoint(dx, dy));
}

void OverlayWindow::Close() { m_pWidget->close(); }

std::optional<DisplayFacts> OverlayWindow::Display() const
{
    const QScreen* display = m_pWidget->screen();
    if (!display || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return std::nullopt;
    return DisplayFactsOf(*display);
}

int OverlayWindow::AvailableHeight() const
{
    const QScreen* display = m_pWidget->screen();
    return display ? display->availableGeometry().height() : 0;
}

bool OverlayWindow::SeeThrough() const { return m_pWidget->SeeThrough(); }

OverlayDesktop OverlayWindow::Desktop() const
{
    // Tested before the desktop's name: a KDE session on X11 reports X11, not KdeWayland.
    if (OnX11())
        return OverlayDesktop::X11;
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return OverlayDesktop::None;
    if (DesktopNamed("KDE"))
        return OverlayDesktop::KdeWayland;
    if (DesktopNamed("GNOME"))
        return OverlayDesktop::GnomeWayland;
    // The socket variable also tells sway when XDG_CURRENT_DESKTOP is unset.
    if (DesktopNamed("sway") || qEnvironmentVariableIsSet("SWAYSOCK"))
        return OverlayDesktop::SwayWayland;
    return OverlayDesktop::OtherWayland;
}
