#include "view/CMeasurementInstrument.h"

#include "measure/CMeasurementSetup.h"
#include "platform/core/KeyCodes.h"
#include "platform/window/SystemMetrics.h"

void CMeasurementInstrument::Draw(CDC& dc)
{
    m_screen.Draw(dc, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

bool CMeasurementInstrument::OnTap(CPoint point)
{
    m_screen.OnTap(point);
    Host().Repaint(false);
    return true;
}

bool CMeasurementInstrument::OnKeyDown(UINT key)
{
    if (!IsDirectionKey(key))
        return false;
    m_screen.OnDirectionKey(key);
    return true;
}

// The direction keys act on their press; button 2's release takes the newest point back.
bool CMeasurementInstrument::OnKeyUp(UINT key)
{
    if (IsDirectionKey(key))
        return true;
    if (key != VK_APP2)
        return false;
    m_screen.OnUndo();
    Host().Repaint(false);
    return true;
}

void CMeasurementInstrument::Start(const MountainSettings& settings)
{
    m_settings = settings;
    CMeasurementSetup::StartFromSettings(
        m_solver, m_settings, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

// Sight lines placed from typed angles are placed again for the new size. Tapped points keep
// their pixels: the lines' angles do not depend on the screen, and one left outside is still
// counted, nudged back with the arrows or taken back with button 2.
void CMeasurementInstrument::OnResize()
{
    CMeasurementSetup::ApplyAngleMethod(
        m_solver, m_settings, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}
