#include "view/CMeasurementInstrument.h"

#include "measure/CMeasurementSetup.h"
#include "platform/core/KeyCodes.h"
#include "platform/window/SystemMetrics.h"

#include <array>

void CMeasurementInstrument::Draw(CDC& dc)
{
    m_screen.Draw(dc, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

namespace {

std::array<CPoint, 4> PointsOf(const CSightSolver& solver)
{
    return { solver.TopLeft(), solver.TopRight(), solver.BottomLeft(), solver.BottomRight() };
}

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
    Change([&] { m_screen.OnTap(point); });
    Host().Repaint(false);
    return true;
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
    Change([&] { m_screen.OnUndo(); });
    Host().Repaint(false);
    return true;
}

void CMeasurementInstrument::Start(const MountainSettings& settings)
{
    m_settings = settings;
    CMeasurementSetup::StartFromSettings(
        m_solver, m_settings, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    m_bTypedLinesUntouched = settings.AngleMethod == AngleSource::Manual;
}

// Sight lines placed from typed angles, and untouched since, are placed again for the new size.
// Points the user tapped, nudged or took back keep their pixels: the lines' angles do not depend
// on the screen, and one left outside is still counted, nudged back or taken back with button 2.
void CMeasurementInstrument::OnResize()
{
    if (m_bTypedLinesUntouched)
        CMeasurementSetup::ApplyAngleMethod(
            m_solver, m_settings, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}
