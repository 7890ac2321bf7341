#include "view/CMeasurementInstrument.h"

#include "dialogs/CConfigureDlg.h"
#include "measure/CMeasurementSetup.h"
#include "platform/core/KeyCodes.h"
#include "platform/window/TouchTarget.h"
#include "res/resource.h"
#include "settings/CSettingsStore.h"

#include <optional>

namespace {

// A finger hides what it touches: a press this near the newest point takes hold of it.
constexpr double kGrabMm = 3.0;

}

void CMeasurementInstrument::Draw(CDC& dc)
{
    const CSize screen = Host().ScreenSize();
    m_screen.Draw(dc, screen.cx, screen.cy);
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

bool CMeasurementInstrument::Prepare(UINT command)
{
    std::optional<MountainSettings> settings;
    if (command == IDM_MEASURE_AGAIN) {
        settings.emplace();
        CSettingsStore().LoadMountainSettings(*settings);
    } else {
        settings = CConfigureDlg(nullptr).Ask();
    }
    if (settings)
        Start(*settings);
    return settings.has_value();
}

void CMeasurementInstrument::Start(const MountainSettings& settings)
{
    m_settings = settings;
    const CSize screen = Host().ScreenSize();
    CMeasurementSetup::StartFromSettings(m_solver, m_settings, screen.cx, screen.cy);
}

// Sight lines placed from typed angles are placed again for the new size. Tapped points keep
// their pixels: the lines' angles do not depend on the screen, and one left outside is still
// counted, nudged back with the arrows or taken back with button 2.
void CMeasurementInstrument::OnResize()
{
    const CSize screen = Host().ScreenSize();
    CMeasurementSetup::ApplyAngleMethod(m_solver, m_settings, screen.cx, screen.cy);
}
