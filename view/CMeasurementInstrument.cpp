#include "view/CMeasurementInstrument.h"

#include "dialogs/CConfigureDlg.h"
#include "measure/CMeasurementSetup.h"
#include "platform/core/KeyCodes.h"
#include "res/resource.h"
#include "settings/CSettingsStore.h"

#include <array>
#include <optional>

void CMeasurementInstrument::Draw(CDC& dc)
{
    const CSize screen = Host().ScreenSize();
    m_screen.Draw(dc, screen.cx, screen.cy);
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
