#pragma once

#include <memory>
#include <string>

class DeviceScreen;

// Shows the emulated handheld screen for as long as it lives.
class EmulatedScreen {
public:
    EmulatedScreen(int width, int height, bool fullScreen = false);
    ~EmulatedScreen();

    bool IsTaskBarVisible() const;
    bool IsInputPanelButtonVisible() const;
    bool SaveSnapshot(const std::string& path) const;

private:
    std::unique_ptr<DeviceScreen> m_pScreen;
};
