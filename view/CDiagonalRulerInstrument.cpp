/*
 * Draws the diagonal scales from the host's current screen size and true inches, keeping no state.
 */
#include "view/CDiagonalRulerInstrument.h"

#include "scales/CDiagonalRuler.h"

void CDiagonalRulerInstrument::Draw(CDC& dc)
{
    const CSize screen = Host().ScreenSize();
    CDiagonalRuler::Draw(dc, screen.cx, screen.cy, Host().ScreenTrueSize().inches);
}
