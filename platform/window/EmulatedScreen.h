#pragma once

#include <memory>

class DeviceScreen;

// Shows the emulated handheld screen for as long as it lives.
class EmulatedScreen {
public:
    // Hidden: the screen and its windows exist, for a run that shows another window alone.
    enum class Showing { Window, FullScreen, Hidden };

    EmulatedScreen(int width, int height, Showing showing = Showing::Window);
    ~EmulatedScreen();

    bool IsTaskBarVisible() const;
    bool IsInputPanelButtonVisible() const;

private:
    std::unique_ptr<DeviceScreen> m_pScreen;
};
