#include "view/CProtractorInstrument.h"

#include "scales/CProtractor.h"
#include "view/ArmsLengthPrint.h"

// The radius is half the main window's height, or half the screen's in full screen.
void CProtractorInstrument::Draw(CDC& dc)
{
    const ArmsLengthFont print(dc, Host());
    const InstrumentArea area = Host().Area();
    CProtractor::Draw(dc, area.screen.cx, area.windowHeight / 2, m_ptLastTap, print.Large());
}

bool CProtractorInstrument::OnTap(CPoint point)
{
    m_ptLastTap = point;
    Host().Repaint(false);
    return true;
}
