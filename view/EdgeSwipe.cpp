/*
 * Holds a press in the top band until Move makes it a swipe or Lift returns it as a tap.
 */
#include "view/EdgeSwipe.h"

bool EdgeSwipe::Press(CPoint point, int edgeRows)
{
    m_bSwiped = false;
    m_press.reset();
    if (point.y < 0 || point.y >= edgeRows)
        return false;
    m_press = point;
    return true;
}

bool EdgeSwipe::Move(CPoint point, int swipeRows)
{
    if (!m_press || m_bSwiped || point.y - m_press->y < swipeRows)
        return false;
    // m_press stays set, so Holds remains true until the finger lifts.
    m_bSwiped = true;
    return true;
}

std::optional<CPoint> EdgeSwipe::Lift()
{
    const std::optional<CPoint> press = m_bSwiped ? std::nullopt : m_press;
    m_press.reset();
    m_bSwiped = false;
    return press;
}
