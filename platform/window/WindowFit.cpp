/*
 * Checks a zoomed screen against the display side by side, and only when one side is too large
 * works out the largest fitting zoom, which words the advice in the refusal.
 */
#include "platform/window/WindowFit.h"

#include "platform/core/Translate.h"

#include <algorithm>
#include <cstdint>

namespace {

std::string SizeText(std::int64_t width, std::int64_t height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

}

int LargestFittingZoom(PixelSize screen, PixelSize display, int maxZoom)
{
    // A side of 0 would divide by zero below, so such a screen counts as not fitting.
    if (screen.width <= 0 || screen.height <= 0)
        return 0;
    // Whole-number division rounds down and the tighter side decides: 240x320 on 1920x1080 gives
    // min(8, 3) = 3. std::clamp needs maxZoom to be at least 0.
    return std::clamp(std::min(display.width / screen.width, display.height / screen.height), 0, maxZoom);
}

std::optional<std::string> RefuseOversizedWindow(
    const std::string& program, PixelSize screen, int zoom, PixelSize display, int maxZoom)
{
    // 64-bit, so that the largest screen at the largest zoom is still named as it is.
    const std::int64_t windowWidth = std::int64_t { screen.width } * zoom;
    const std::int64_t windowHeight = std::int64_t { screen.height } * zoom;
    // A window exactly as large as the display still fits.
    if (windowWidth <= display.width && windowHeight <= display.height)
        return std::nullopt;
    const int largest = LargestFittingZoom(screen, display, maxZoom);
    const std::string advice = largest > 0
        ? FillIn(Tr("Window", "the largest zoom that fits is %1"), { std::to_string(largest) })
        : Tr("Window", "even zoom 1 does not fit: choose a smaller --screen, or --screen native");
    return program + ": "
        + FillIn(Tr("Window", "screen %1 at zoom %2 needs a window of %3 pixels, larger than the %4 display; %5"),
            { SizeText(screen.width, screen.height), std::to_string(zoom), SizeText(windowWidth, windowHeight),
                SizeText(display.width, display.height), advice });
}
