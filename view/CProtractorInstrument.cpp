#include "view/CProtractorInstrument.h"

#include "scales/CProtractor.h"

// The radius is half the main window's height, or half the screen's in full screen.
void CProtractorInstrument::Draw(CDC& dc)
{
    CProtractor::Draw(dc, Host().ScreenSize().cx, Host().FrameArea().Height() / 2, m_ptLastTap);
}

bool CProtractorInstrument::OnTap(CPoint point)
{
    m_ptLastTap = point;
    Host().Repaint(false);
    return true;
}
