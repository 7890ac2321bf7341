#pragma once

#include "platform/core/Types.h"

#include <string>

class CDC;

// A push button drawn into a paint, for screens that take their own taps: a one-pixel
// outline whose right and bottom sides lie on the rectangle's last pixels, and its label
// inset by `margin`, in the context's pen, font and text colour.
class DrawnButton {
public:
    static constexpr int kLabelHeight = 16;

    static void Draw(CDC& dc, const CRect& rect, const std::string& label, int margin);
    // The outline alone.
    static void Outline(CDC& dc, const CRect& rect);
};
