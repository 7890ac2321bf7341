#include "view/CDiagonalRulerInstrument.h"

#include "platform/window/SystemMetrics.h"
#include "scales/CDiagonalRuler.h"

void CDiagonalRulerInstrument::Draw(CDC& dc)
{
    CDiagonalRuler::Draw(
        dc, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Host().ScreenTrueSize().inches);
}
