#include "view/CMeasurementInstrument.h"

#include "dialogs/CConfigureDlg.h"
#include "measure/CMeasurementSetup.h"
#include "platform/core/KeyCodes.h"
#include "res/resource.h"
#include "settings/CSettingsStore.h"
#include "view/ArmsLengthPrint.h"

#include <array>
#include <optional>

namespace {

// A finger hides what it touches: a press this near the newest point takes hold of it.
constexpr double kGrabMm = 3.0;

std::array<CPoint, 4> PointsOf(const CSightSolver& solver)
{
    return { solver.TopLeft(), solver.TopRight(), solver.BottomLeft(), solver.BottomRight() };
}

}

void CMeasurementInstrument::Draw(CDC& dc)
{
    const CSize screen = Host().ScreenSize();
    m_screen.Draw(dc, screen.cx, screen.cy, ArmsLengthPixelSize(Host()));
    m_screen.DrawUndo(dc, Host().ViewClient().Height());
}

template<typename Input> void CMeasurementInstrument::Change(Input input)
{
    const std::array<CPoint, 4> before = PointsOf(m_solver);
    input();
    if (PointsOf(m_solver) != before)
        m_bTypedLinesUntouched = false;
}

bool CMeasurementInstrument::OnTap(CPoint point)
{
    m_drag.reset();
    if (m_screen.UndoAt(point, Host().ViewClient().Height())) {
        TakeBack();
        return true;
    }
    const bool wasComplete = m_solver.IsComplete();
    Change([&] { m_screen.OnTap(point); });
    if (Grabs(point, wasComplete))
        m_drag = point;
    Host().Repaint(false);
    return true;
}

// Before the fourth point a press places a point as a tap does, and a drag then moves the
// point just placed; once all four stand, a press near the newest point takes hold of it.
bool CMeasurementInstrument::Grabs(CPoint point, bool wasComplete) const
{
    if (Host().FingerPixels() == 0)
        return false;
    if (wasComplete)
        return m_screen.NearNewest(point, Host().PixelsForMm(kGrabMm));
    return m_solver.LastPoint() == point;
}

void CMeasurementInstrument::OnDrag(CPoint point)
{
    if (!m_drag)
        return;
    Change([&] { m_screen.DragNewest(*m_drag, point); });
    m_drag = point;
    Host().Repaint(false);
}

bool CMeasurementInstrument::OnKeyDown(UINT key)
{
    if (!IsDirectionKey(key))
        return false;
    Change([&] { m_screen.OnDirectionKey(key); });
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
    Change([&] { m_screen.OnUndo(); });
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
    m_bTypedLinesUntouched = settings.AngleMethod == AngleSource::Manual;
}

// Sight lines placed from typed angles, and untouched since, are placed again for the new size.
// Points the user tapped, nudged or took back keep their pixels: the lines' angles do not depend
// on the screen, and one left outside is still counted, nudged back or taken back with button 2.
void CMeasurementInstrument::OnResize()
{
    if (!m_bTypedLinesUntouched)
        return;
    const CSize screen = Host().ScreenSize();
    CMeasurementSetup::ApplyAngleMethod(m_solver, m_settings, screen.cx, screen.cy);
}
