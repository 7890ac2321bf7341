#include "view/CStraightRulerInstrument.h"

#include "platform/window/SystemMetrics.h"
#include "scales/CStraightRuler.h"

void CStraightRulerInstrument::Draw(CDC& dc)
{
    CStraightRuler::Draw(
        dc, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), Host().ScreenTrueSize().inches);
}
