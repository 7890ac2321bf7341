/*
 * Draws the ruler over the whole device screen, the area its true diagonal in inches is stated
 * for.
 */
#include "view/CStraightRulerInstrument.h"

#include "scales/CStraightRuler.h"
#include "view/ArmsLengthPrint.h"

void CStraightRulerInstrument::Draw(CDC& dc)
{
    const ArmsLengthFont print(dc, Host());
    const CSize screen = Host().Area().screen;
    CStraightRuler::Draw(dc, screen.cx, screen.cy, Host().ScreenTrueSize().inches, print.Large());
}
