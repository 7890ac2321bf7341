#pragma once

#include <optional>
#include <string>

// Sizes in display pixels as the user sees them at zoom 1.
struct PixelSize {
    int width;
    int height;
};

// The largest zoom, up to maxZoom, at which the screen's window fits on the display; 0 when
// even zoom 1 does not fit.
int LargestFittingZoom(PixelSize screen, PixelSize display, int maxZoom);

// The one-line refusal of a window that the display cannot show, naming the largest zoom that
// fits; nothing when the window fits.
std::optional<std::string> RefuseOversizedWindow(
    const std::string& program, PixelSize screen, int zoom, PixelSize display, int maxZoom);
