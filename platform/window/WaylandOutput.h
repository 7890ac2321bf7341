#pragma once

#include "platform/window/DisplaySize.h"

#include <optional>

// What the Wayland compositor tells of the output whose logical top left is (`x`, `y`), asked
// over a connection of our own, since Qt keeps the output's mode to itself; nullopt when no
// compositor answers or no output, or more than one, is there. `logicalWidth` x `logicalHeight`
// is the size the client is given (Qt's screen size), which the compositor's answer lacks.
std::optional<OutputReport> WaylandOutputAt(int x, int y, int logicalWidth, int logicalHeight);
