#pragma once

#include "platform/core/DisplayFacts.h"

class QScreen;

// The facts of `display` as far as the window system tells: its identity, its own pixels and
// their size. The run's test millimetres (TEST_DISPLAY_MM), where set, replace those the display
// reports (a compositor's headless output reports none).
DisplayFacts DisplayFactsOf(const QScreen& display);
