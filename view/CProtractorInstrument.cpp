#include "view/CProtractorInstrument.h"

#include "platform/window/CFrameWnd.h"
#include "platform/window/CWinApp.h"
#include "platform/window/SystemMetrics.h"
#include "scales/CProtractor.h"

// The radius is half the main window's height, or half the screen's in full screen.
void CProtractorInstrument::Draw(CDC& dc)
{
    const auto* frame = dynamic_cast<const CFrameWnd*>(AfxGetMainWnd());
    const int radius = (frame ? frame->ScreenArea().Height() : GetSystemMetrics(SM_CYSCREEN)) / 2;
    CProtractor::Draw(dc, GetSystemMetrics(SM_CXSCREEN), radius, m_ptLastTap);
}

bool CProtractorInstrument::OnTap(CPoint point)
{
    Aim(point);
    Host().Repaint(false);
    return true;
}
