#include "view/CDiagonalRulerInstrument.h"

#include "platform/gdi/CFont.h"
#include "platform/gdi/CObjectSelection.h"
#include "scales/CDiagonalRuler.h"
#include "view/ArmsLengthPrint.h"

void CDiagonalRulerInstrument::Draw(CDC& dc)
{
    CFont print;
    CObjectSelection selection(dc);
    const int size = ArmsLengthPixelSize(Host());
    if (size > 0 && print.CreatePixelFont(size))
        selection.Select(print);
    const CSize screen = Host().Area().screen;
    CDiagonalRuler::Draw(dc, screen.cx, screen.cy, Host().ScreenTrueSize().inches, size > 0);
}
