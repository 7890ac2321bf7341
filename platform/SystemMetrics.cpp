/*
 * Answers a metric query from the current device screen: its width, its height, otherwise 0, also
 * without a screen.
 */
#include "platform/SystemMetrics.h"

#include "platform/DeviceScreen.h"

int GetSystemMetrics(int index)
{
    const auto* screen = DeviceScreen::Instance();
    if (!screen)
        return 0;
    switch (index) {
    case SM_CXSCREEN:
        return screen->width();
    case SM_CYSCREEN:
        return screen->height();
    default:
        return 0;
    }
}
