#pragma once

#include "platform/core/DisplayFacts.h"
#include "platform/window/DisplayFactsOf.h"

#include <optional>

// The display that shows the device screen's window, as far as the window system tells;
// nullopt without a display: headless runs and before the device screen exists.
// The run's test millimetres (TEST_DISPLAY_MM), where set, replace those the display reports
// (a compositor's headless output reports none).
std::optional<DisplayFacts> CurrentDisplayFacts();

// DisplayFactsOf gives the same facts of any display, for a window of its own on it (the
// desktop overlay).

// --screen native: the device screen is the display itself, whose size follows the display's,
// never a person's resizing.
bool DeviceScreenIsTheDisplay();
