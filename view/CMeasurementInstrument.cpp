#include "view/CMeasurementInstrument.h"

#include "measure/CMeasurementSetup.h"
#include "platform/core/KeyCodes.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/TouchTarget.h"

namespace {

// A finger hides what it touches: a press this near the newest point takes hold of it.
constexpr double kGrabMm = 3.0;

}

void CMeasurementInstrument::Draw(CDC& dc)
{
    m_screen.Draw(dc, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    m_screen.DrawUndo(dc, Host().ViewClient().Height());
}

bool CMeasurementInstrument::OnTap(CPoint point)
{
    m_drag.reset();
    if (m_screen.UndoAt(point, Host().ViewClient().Height())) {
        TakeBack();
        return true;
    }
    const bool wasComplete = m_solver.IsComplete();
    m_screen.OnTap(point);
    if (Grabs(point, wasComplete))
        m_drag = point;
    Host().Repaint(false);
    return true;
}

// Before the fourth point a press places a point as a tap does, and a drag then moves the
// point just placed; once all four stand, a press near the newest point takes hold of it.
bool CMeasurementInstrument::Grabs(CPoint point, bool wasComplete) const
{
    if (TouchTargetPixels() == 0)
        return false;
    if (wasComplete)
        return m_screen.NearNewest(point, TouchPixelsForMm(kGrabMm));
    return m_solver.LastPoint() == point;
}

void CMeasurementInstrument::OnDrag(CPoint point)
{
    if (!m_drag)
        return;
    m_screen.DragNewest(*m_drag, point);
    m_drag = point;
    Host().Repaint(false);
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
    TakeBack();
    return true;
}

void CMeasurementInstrument::TakeBack()
{
    m_screen.OnUndo();
    Host().Repaint(false);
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
