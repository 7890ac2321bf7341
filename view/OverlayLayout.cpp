/*
 * Lays the overlay out from the ruler downwards. The ruler's height is settled first, the bar and
 * note stack beneath it, and the protractor takes its radius from it. Hit testing reuses the
 * rectangles from ControlRect, in bar coordinates.
 */
#include "view/OverlayLayout.h"

#include "platform/core/Truncate.h"
#include "platform/gdi/DrawnButton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 5;
constexpr int kButtonTop = 4;
constexpr OverlayLayout::Control kControls[]
    = { OverlayLayout::Control::Protractor, OverlayLayout::Control::Turn, OverlayLayout::Control::Close };

int RulerHeight(double pixelsPerInch, int availableHeight)
{
    const double wanted
        = pixelsPerInch / kCentimetresPerInch * OverlayLayout::kRulerCentimetres + 2 * OverlayLayout::kRulerLead;
    const int room = availableHeight - OverlayLayout::kBarHeight;
    // The minimum is applied last, so with little room the ruler stays 120 pixels and the layout
    // exceeds the available height. At 96 pixels per inch, 586.9 rounds up to 587.
    return std::max(OverlayLayout::kMinRulerHeight, std::min(Trunc(std::ceil(wanted)), room));
}

}

OverlayLayout OverlayLayout::For(PixelLength pixel, int availableHeight, bool withProtractor, int noteLines)
{
    OverlayLayout layout;
    layout.pixel = pixel;
    const int noteHeight = noteLines > 0 ? noteLines * kNoteLineHeight + 2 * kNoteMargin : 0;
    const int height = RulerHeight(pixel.PixelsPerInch(), availableHeight - noteHeight);
    layout.ruler = { 0, 0, kStripWidth, height };
    layout.bar = { 0, height, kStripWidth, height + kBarHeight };
    if (noteHeight > 0)
        layout.note = CRect { 0, layout.bar.bottom, kNoteWidth, layout.bar.bottom + noteHeight };
    // Radius() reads layout.ruler, which must be set by now.
    if (withProtractor)
        layout.protractor = CRect { kStripWidth, 0, kStripWidth + layout.Radius() + kLabelRoom, 2 * layout.Radius() };
    return layout;
}

CRect OverlayLayout::ControlRect(Control control)
{
    // Relies on the enum's order: Turn has index 1, so left is 5 + 65 = 70.
    const int index = static_cast<int>(control) - static_cast<int>(Control::Protractor);
    const int left = kButtonGap + index * (kButtonWidth + kButtonGap);
    return { left, kButtonTop, left + kButtonWidth, kButtonTop + kButtonHeight };
}

OverlayLayout::Control OverlayLayout::ControlAt(CPoint barPoint)
{
    // A point in the gaps between buttons gives None.
    const auto found = std::ranges::find_if(
        kControls, [barPoint](Control control) { return DrawnButton::Contains(ControlRect(control), barPoint); });
    return found == std::end(kControls) ? Control::None : *found;
}
