/*
 * Both answers are looked up afresh on each call: the facts from the live DeviceScreen, the flag
 * from the run's settings.
 */
#include "platform/window/CurrentDisplay.h"

#include "platform/core/RunSettings.h"
#include "platform/window/DeviceScreen.h"

std::optional<DisplayFacts> CurrentDisplayFacts()
{
    const DeviceScreen* screen = DeviceScreen::Instance();
    return screen ? screen->ShownDisplay() : std::nullopt;
}

bool DeviceScreenIsTheDisplay() { return RunSettings::Current().nativeScreen; }
