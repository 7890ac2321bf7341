#pragma once

#include "platform/core/PixelLength.h"
#include "platform/core/Types.h"

#include <optional>

// Where the overlay's parts lie, upright: the ruler strip, its bar of controls below it and,
// when shown, the protractor's pane to its right with the disc centred on the strip's edge.
// Pure arithmetic, from the length of the display's pixel and the height it gives windows.
struct OverlayLayout {
    static constexpr int kStripWidth = 200;
    static constexpr int kBarHeight = 36;
    // The ruler shows its fifteen centimetres whole, with its 10-pixel lead above and below.
    static constexpr double kRulerCentimetres = 15.0;
    static constexpr int kRulerLead = 10;
    static constexpr int kMinRulerHeight = 120;
    // Room right of the rim for the protractor's labels.
    static constexpr int kLabelRoom = 50;
    static constexpr int kNoteWidth = 420;
    static constexpr int kNoteLineHeight = 16;
    static constexpr int kNoteMargin = 4;

    enum class Control { None, Protractor, Turn, Close };

    CRect ruler;
    CRect bar;
    std::optional<CRect> protractor;
    // The note under the bar, of `noteLines` lines, when there is one.
    std::optional<CRect> note;
    // The length of the display's pixel, which the strip's ruler is drawn to.
    PixelLength pixel { PixelLength::Reference() };

    static OverlayLayout For(PixelLength pixel, int availableHeight, bool withProtractor, int noteLines = 0);

    int Radius() const { return ruler.Height() / 2; }
    // The controls' buttons in the bar's own coordinates.
    static CRect ControlRect(Control control);
    static Control ControlAt(CPoint barPoint);
};
