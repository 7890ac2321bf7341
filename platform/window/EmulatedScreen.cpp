#include "platform/window/EmulatedScreen.h"

#include "platform/window/DeviceScreen.h"

#include <QImage>

EmulatedScreen::EmulatedScreen(int width, int height, bool fullScreen)
    : m_pScreen(std::make_unique<DeviceScreen>(width, height))
{
    if (fullScreen)
        m_pScreen->showFullScreen();
    else
        m_pScreen->show();
}

EmulatedScreen::~EmulatedScreen() = default;

bool EmulatedScreen::IsTaskBarVisible() const { return m_pScreen->IsTaskBarVisible(); }

bool EmulatedScreen::IsInputPanelButtonVisible() const { return m_pScreen->IsInputPanelButtonVisible(); }

bool EmulatedScreen::SaveSnapshot(const std::string& path) const
{
    return m_pScreen->Snapshot().save(QString::fromStdString(path), "PNG");
}
