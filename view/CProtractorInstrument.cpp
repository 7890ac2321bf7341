#include "view/CProtractorInstrument.h"

#include "platform/gdi/CFont.h"
#include "platform/gdi/CObjectSelection.h"
#include "scales/CProtractor.h"
#include "view/ArmsLengthPrint.h"

// The radius is half the main window's height, or half the screen's in full screen.
void CProtractorInstrument::Draw(CDC& dc)
{
    CFont print;
    CObjectSelection selection(dc);
    const int size = ArmsLengthPixelSize(Host());
    if (size > 0 && print.CreatePixelFont(size))
        selection.Select(print);
    const InstrumentArea area = Host().Area();
    CProtractor::Draw(dc, area.screen.cx, area.windowHeight / 2, m_ptLastTap, size > 0);
}

bool CProtractorInstrument::OnTap(CPoint point)
{
    m_ptLastTap = point;
    Host().Repaint(false);
    return true;
}
