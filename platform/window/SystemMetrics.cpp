/*
 * Answers size questions from the current DeviceScreen.
 */
#include "platform/window/SystemMetrics.h"

#include "platform/window/DeviceScreen.h"

namespace {
constexpr int kSmallScreenSide = 240;
}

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

bool IsSmallScreen()
{
    // A 240 by 320 screen is small by its width; without a screen both sides read 0, which also
    // counts as small.
    return GetSystemMetrics(SM_CYSCREEN) <= kSmallScreenSide || GetSystemMetrics(SM_CXSCREEN) <= kSmallScreenSide;
}
