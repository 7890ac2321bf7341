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
    // The drawn screens' OK, Cancel and Level, before a finger grows them, and their gap from
    // the view's edges and from each other.
    static constexpr int kControlWidth = 64;
    static constexpr int kControlHeight = 24;
    static constexpr int kControlMargin = 4;

    static void Draw(CDC& dc, const CRect& rect, const std::string& label, int margin);
    // A button of `width` x `height` as { 0, 0, width, height }, grown to `minimumSide` on each
    // side: where a finger works the screen, the side it needs; 0 leaves the size as given.
    static CRect Extent(int width, int height, int minimumSide);
    // The `index`th of a row of `width` x `height` buttons (grown as Extent grows them) along a
    // view's bottom right, counted from the corner, `margin` from the edges and from each other.
    static CRect InCorner(int index, int width, int height, int margin, int viewWidth, int viewHeight, int minimumSide);
    // The same for the drawn screens' controls of the usual size and gap.
    static CRect InCorner(int index, int viewWidth, int viewHeight, int minimumSide)
    {
        return InCorner(index, kControlWidth, kControlHeight, kControlMargin, viewWidth, viewHeight, minimumSide);
    }
    // The width a button needs to show `label` whole in the default font, inset by `margin` on
    // either side.
    static int LabelledWidth(const std::string& label, int margin);
    // Whether a tap lands on the button: its last pixels are its edges.
    static bool Contains(const CRect& rect, CPoint tap);
    // The outline alone.
    static void Outline(CDC& dc, const CRect& rect);
};
