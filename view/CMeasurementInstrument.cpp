/*
 * Feeds one measurement from the view: Prepare starts it with settings, then taps, drags and keys
 * change it and Draw shows its state. Positions go in together with the client height and the
 * finger size, the same values Draw uses.
 */
#include "view/CMeasurementInstrument.h"

#include "dialogs/CConfigureDlg.h"
#include "platform/core/KeyCodes.h"
#include "res/resource.h"
#include "settings/CSettingsStore.h"
#include "view/ArmsLengthPrint.h"

#include <optional>

namespace {

// A finger hides what it touches: a press this near the newest point takes hold of it.
constexpr double kGrabMm = 3.0;

}

void CMeasurementInstrument::Draw(CDC& dc)
{
    const InstrumentArea area = Host().Area();
    m_measurement.Draw(dc, area.screen, area.client.Height(), Host().FingerPixels(), ArmsLengthPixelSize(Host()));
}

bool CMeasurementInstrument::OnTap(CPoint point)
{
    m_measurement.OnTap(point, Host().Area().client.Height(), Host().FingerPixels(), GrabRadius());
    Host().Repaint(false);
    return true;
}

// PixelsForMm rounds up, so at 0.35 mm a pixel the 3 mm become 9 pixels; without a finger the
// radius is 0.
int CMeasurementInstrument::GrabRadius() const { return Host().FingerPixels() > 0 ? Host().PixelsForMm(kGrabMm) : 0; }

void CMeasurementInstrument::OnDrag(CPoint point)
{
    if (m_measurement.OnDrag(point))
        Host().Repaint(false);
}

bool CMeasurementInstrument::OnKeyDown(UINT key)
{
    if (!IsDirectionKey(key))
        return false;
    m_measurement.OnDirectionKey(key);
    return true;
}

// The direction keys act on their press; button 2's release takes the newest point back.
bool CMeasurementInstrument::OnKeyUp(UINT key)
{
    // Claiming the release keeps the view from leaving full screen after an arrow press.
    if (IsDirectionKey(key))
        return true;
    if (key != VK_APP2)
        return false;
    m_measurement.TakeBack();
    Host().Repaint(false);
    return true;
}

bool CMeasurementInstrument::Prepare(UINT command)
{
    std::optional<MountainSettings> settings;
    if (command == IDM_MEASURE_AGAIN) {
        // The optional is filled first because the loader writes into an existing object; this
        // path therefore returns true.
        settings.emplace();
        CSettingsStore().LoadMountainSettings(*settings);
    } else {
        settings = CConfigureDlg(nullptr).Ask();
    }
    // An empty result from the dialog leaves the current measurement untouched, and the false
    // returned keeps the mode shown now.
    if (settings)
        m_measurement.Start(*settings, Host().Area().screen);
    return settings.has_value();
}
