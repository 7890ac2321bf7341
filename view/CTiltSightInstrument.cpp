/*
 * Lets the view drive the tilt sight: Prepare must open the screen before OnEnter can poll it and
 * start the timer. From then on ticks bring in new angles, button 1's press locks, and button 2's
 * release undoes. Drawing and taps share one Look, so both work from the same sizes.
 */
#include "view/CTiltSightInstrument.h"

#include "dialogs/SaveFailure.h"
#include "platform/core/Translate.h"
#include "platform/session/Haptics.h"
#include "platform/session/KeepAwake.h"

#include <string>

CTiltSightInstrument::CTiltSightInstrument(InstrumentHost& host)
    : CInstrument(host)
    , m_screen([] { SaveFailure::Report(); }, [] { Haptics::Press(); })
{
}

bool CTiltSightInstrument::Prepare(UINT)
{
    std::string error;
    if (m_screen.Open(error))
        return true;
    // The sensor's own error text follows the message, and false leaves the previous mode on show.
    Host().ShowMessage(Tr("TiltSight", "Tilt sight needs an accelerometer, and none was found: ") + error);
    return false;
}

void CTiltSightInstrument::OnEnter(int)
{
    // Without an open screen neither the timer nor the keep-awake hold is started.
    if (!m_screen.IsOpen())
        return;
    m_screen.OnPoll();
    Host().StartTimer(TiltSensor::kPollMilliseconds);
    KeepAwake::Hold(Tr("TiltSight", "Sighting with the tilt sensor"));
}

// The sensor holds nothing open between polls, so it is kept for the next time.
void CTiltSightInstrument::OnLeave()
{
    Host().StopTimer();
    KeepAwake::Release();
}

void CTiltSightInstrument::OnTimer()
{
    // A tick for which OnPoll returns false costs no redraw.
    if (m_screen.OnPoll())
        Host().Repaint(false);
}

void CTiltSightInstrument::Draw(CDC& dc)
{
    const CRect client = Host().Area().client;
    m_screen.Draw(dc, Look(), client.Width(), client.Height());
}

bool CTiltSightInstrument::OnTap(CPoint point)
{
    const CRect client = Host().Area().client;
    m_screen.OnTap(point, Look(), client.Width(), client.Height());
    Host().Repaint(false);
    return true;
}

bool CTiltSightInstrument::OnKeyDown(UINT key)
{
    if (key != VK_APP1)
        return false;
    m_screen.OnLock();
    // Returning true has the view repaint, so the lock shows without a call here.
    return true;
}

// Button 2's release takes the last angle back, as in the measurement.
bool CTiltSightInstrument::OnKeyUp(UINT key)
{
    if (key != VK_APP2)
        return false;
    m_screen.OnUndo();
    Host().Repaint(false);
    return true;
}

TiltSightLook CTiltSightInstrument::Look() const
{
    const int finger = Host().FingerPixels();
    // Where no finger works the screen this gives false, the pixel's size and 0.
    return { finger > 0, Host().ScreenPixelMm(), finger };
}
