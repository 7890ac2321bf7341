#pragma once

#include "platform/core/DisplayFacts.h"

#include <optional>

class QScreen;

// The display that shows the device screen's window, as far as the window system tells;
// nullopt without a display: headless runs and before the device screen exists.
// The environment variable TEST_DISPLAY_MM=WxH, for tests only, replaces the millimetres the
// display reports (a compositor's headless output reports none); a malformed value is ignored
// with a warning.
std::optional<DisplayFacts> CurrentDisplayFacts();

// The same facts of any `display`, for a window of its own on it (the desktop overlay).
DisplayFacts DisplayFactsOf(const QScreen& display);
