/*
 * Draws the straight ruler from the host's screen pixels and true size in inches.
 */
#include "view/CStraightRulerInstrument.h"

#include "scales/CStraightRuler.h"

void CStraightRulerInstrument::Draw(CDC& dc)
{
    const CSize screen = Host().ScreenSize();
    CStraightRuler::Draw(dc, screen.cx, screen.cy, Host().ScreenTrueSize().inches);
}
