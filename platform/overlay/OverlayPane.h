#pragma once

#include "platform/core/Types.h"

#include <cstddef>

// Where a pane takes the pointer; a press anywhere else passes to the windows below.
enum class PaneInput {
    Whole,
    // The half disc centred on the pane's left edge, its radius half the pane's height.
    LeftHalfDisc,
};

// What a pane shows where nothing is drawn.
enum class PaneBackground {
    // A light veil: something to hold on to, the desktop still showing through.
    Veiled,
    // Nothing at all: only the drawing is seen.
    Clear,
};

// One part of the overlay, placed in its upright frame (before any turn).
struct OverlayPane {
    CRect area;
    PaneInput input { PaneInput::Whole };
    PaneBackground background { PaneBackground::Veiled };
};

// A pixel drawn in this colour counts as undrawn: a brush of it leaves an ellipse's inside
// to the pane's background.
constexpr COLORREF kUndrawnColor = RGB(1, 254, 2);

enum class OverlayButton { Left, Right };

class CDC;

// What the overlay's owner draws and decides. Points are in the pane's upright coordinates.
class OverlayClient {
public:
    virtual ~OverlayClient() = default;
    virtual void DrawPane(std::size_t pane, CDC& dc) = 0;
    // A press inside the pane's input area; true when the press moves the overlay.
    virtual bool OnPanePress(std::size_t pane, CPoint point, OverlayButton button) = 0;
    // The left button still down after a press that did not move the overlay.
    virtual void OnPaneDrag(std::size_t pane, CPoint point) = 0;
    virtual void OnOverlayKey(UINT virtualKey) = 0;
    // Another display, or the display's size or scale changed.
    virtual void OnOverlayDisplayChanged() = 0;
    // The window was closed, by the desktop or by Close().
    virtual void OnOverlayClosed() = 0;
};
