#pragma once

#include "platform/window/DisplayInfo.h"
#include "settings/TrueSize.h"

#include <optional>

// A screen of `width` x `height` pixels shown on `display`, as the true size is decided for it.
inline ScreenFacts ScreenFactsOf(int width, int height, const std::optional<DisplayInfo>& display)
{
    ScreenFacts screen { width, height, std::nullopt };
    if (display)
        screen.display = DisplayFacts { display->key, display->physicalPerEmulated, display->pitchMm };
    return screen;
}
