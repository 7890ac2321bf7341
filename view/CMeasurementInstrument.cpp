#include "view/CMeasurementInstrument.h"

#include "dialogs/CConfigureDlg.h"
#include "measure/CMeasurementSetup.h"
#include "platform/core/KeyCodes.h"
#include "res/resource.h"
#include "settings/CSettingsStore.h"

#include <optional>

void CMeasurementInstrument::Draw(CDC& dc)
{
    const CSize screen = Host().ScreenSize();
    m_screen.Draw(dc, screen.cx, screen.cy);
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
