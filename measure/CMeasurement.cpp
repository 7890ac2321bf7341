#include "measure/CMeasurement.h"

#include "measure/CMeasurementSetup.h"

#include <array>

namespace {

std::array<CPoint, 4> PointsOf(const CSightSolver& solver)
{
    return { solver.TopLeft(), solver.TopRight(), solver.BottomLeft(), solver.BottomRight() };
}

}

void CMeasurement::Start(const MountainSettings& settings, CSize screen)
{
    m_settings = settings;
    CMeasurementSetup::StartFromSettings(m_solver, m_settings, screen.cx, screen.cy);
    m_bTypedLinesUntouched = settings.AngleMethod == AngleSource::Manual;
}

void CMeasurement::Draw(CDC& dc, CSize screen, int viewHeight, int fingerPixels, int printSize)
{
    m_screen.Draw(dc, screen.cx, screen.cy, printSize);
    m_screen.DrawUndo(dc, viewHeight, fingerPixels);
}

template<typename Input> void CMeasurement::Change(Input input)
{
    const std::array<CPoint, 4> before = PointsOf(m_solver);
    input();
    if (PointsOf(m_solver) != before)
        m_bTypedLinesUntouched = false;
}

void CMeasurement::OnTap(CPoint point, int viewHeight, int fingerPixels, int grabRadius)
{
    m_drag.reset();
    if (m_screen.UndoAt(point, viewHeight, fingerPixels)) {
        TakeBack();
        return;
    }
    const bool wasComplete = m_solver.IsComplete();
    Change([&] { m_screen.OnTap(point); });
    if (fingerPixels > 0 && Grabs(point, wasComplete, grabRadius))
        m_drag = point;
}

// Before the fourth point a press places a point as a tap does, and a drag then moves the
// point just placed; once all four stand, a press near the newest point takes hold of it.
bool CMeasurement::Grabs(CPoint point, bool wasComplete, int grabRadius) const
{
    if (wasComplete)
        return m_screen.NearNewest(point, grabRadius);
    return m_solver.LastPoint() == point;
}

bool CMeasurement::OnDrag(CPoint point)
{
    if (!m_drag)
        return false;
    Change([&] { m_screen.DragNewest(*m_drag, point); });
    m_drag = point;
    return true;
}

void CMeasurement::OnDirectionKey(UINT key)
{
    Change([&] { m_screen.OnDirectionKey(key); });
}

void CMeasurement::TakeBack()
{
    Change([&] { m_screen.OnUndo(); });
}

// Points the user tapped, nudged or took back keep their pixels: the lines' angles do not depend
// on the screen, and one left outside is still counted, nudged back or taken back with button 2.
void CMeasurement::OnResize(CSize screen)
{
    if (!m_bTypedLinesUntouched)
        return;
    CMeasurementSetup::ApplyAngleMethod(m_solver, m_settings, screen.cx, screen.cy);
}
