/*
 * Enter saves the window's state before adding the full-screen flag, and Leave acts only after an
 * Enter that took effect, so unpaired or repeated calls do nothing.
 */
#include "platform/window/DesktopFullScreen.h"

#include <QGuiApplication>
#include <QWidget>

DesktopFullScreen::DesktopFullScreen(QWidget& window)
    : m_window(window)
{
}

bool DesktopFullScreen::OnDisplay() const
{
    return m_window.isWindow() && m_window.isVisible() && QGuiApplication::platformName() != QLatin1String("offscreen");
}

void DesktopFullScreen::Enter()
{
    if (m_bEntered || !OnDisplay() || m_window.isFullScreen())
        return;
    // Saved before the flag is added, so Leave can return to maximized or normal.
    m_stateBefore = m_window.windowState();
    m_bEntered = true;
    m_window.setWindowState(m_stateBefore | Qt::WindowFullScreen);
}

void DesktopFullScreen::Leave()
{
    if (!m_bEntered)
        return;
    m_bEntered = false;
    m_window.setWindowState(m_stateBefore & ~Qt::WindowFullScreen);
}
