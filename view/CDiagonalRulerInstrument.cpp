/*
 * Hands the host's screen size and true inches to the diagonal scales' drawing.
 */
#include "view/CDiagonalRulerInstrument.h"

#include "scales/CDiagonalRuler.h"
#include "view/ArmsLengthPrint.h"

void CDiagonalRulerInstrument::Draw(CDC& dc)
{
    // A named local, so the font stays selected until drawing ends.
    const ArmsLengthFont print(dc, Host());
    const CSize screen = Host().Area().screen;
    CDiagonalRuler::Draw(dc, screen.cx, screen.cy, Host().ScreenTrueSize().inches, print.Large());
}
