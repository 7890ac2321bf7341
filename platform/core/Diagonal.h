#pragma once

#include <cmath>

// The diagonal of a `width` x `height` rectangle, in their unit: a screen's, a display's or the
// overlay's strip's, in pixels or millimetres. Only the screen calibration keeps its own sum of
// squares, whose arithmetic is fixed to the bit.
inline double Diagonal(double width, double height) { return std::hypot(width, height); }
