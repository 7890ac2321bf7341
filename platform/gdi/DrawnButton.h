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
    // Where a finger works the screen, a button is at least `pixels` on each side; 0 leaves
    // buttons at the sizes their screens give them.
    static void SetMinimumSide(int pixels);
    // The side SetMinimumSide asked for: 0 where no finger works the screen.
    static int MinimumSide();
    // A button of `width` x `height`, grown to the minimum side, as { 0, 0, width, height }.
    static CRect Extent(int width, int height);
    // The `index`th of a row of `width` x `height` buttons (grown as Extent grows them) along a
    // view's bottom right, counted from the corner, `margin` from the edges and from each other.
    static CRect InCorner(int index, int width, int height, int margin, int viewWidth, int viewHeight);
    // The same for the drawn screens' controls of the usual size and gap.
    static CRect InCorner(int index, int viewWidth, int viewHeight)
    {
        return InCorner(index, kControlWidth, kControlHeight, kControlMargin, viewWidth, viewHeight);
    }
    // Whether a tap lands on the button: its last pixels are its edges.
    static bool Contains(const CRect& rect, CPoint tap);
    // The outline alone.
    static void Outline(CDC& dc, const CRect& rect);
};
