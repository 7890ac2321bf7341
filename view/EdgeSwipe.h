#pragma once

#include "platform/core/Types.h"

#include <optional>

// A finger's swipe down from the screen's top edge, told apart from a tap there: a press in
// the edge band is held back until the finger has travelled far enough down (a swipe, which
// swallows the press) or lifts first (a tap, handed back at the press's point).
class EdgeSwipe {
public:
    // Starts watching a press within `edgeRows` of the top; false leaves it to the screen.
    bool Press(CPoint point, int edgeRows);
    // true once, when the held press has gone `swipeRows` down: the swipe is made.
    bool Move(CPoint point, int swipeRows);
    // The held press to deliver as a tap, when the finger lifts before a swipe was made.
    std::optional<CPoint> Lift();
    // A press is held or a swipe is under way: the finger's moves and lift are the swipe's.
    bool Holds() const { return m_press.has_value(); }

private:
    std::optional<CPoint> m_press;
    bool m_bSwiped { false };
};
