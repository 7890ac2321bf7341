/*
 * Runs the level's screen from the view's calls: Prepare opens it, OnEnter takes a first reading
 * and starts the poll timer, and each timer tick reads again. Taps and the hardware buttons act on
 * the same screen object, and a repaint then shows the result. OnLeave ends what OnEnter started,
 * the timer and the keep-awake hold.
 */
#include "view/CLevelInstrument.h"

#include "dialogs/SaveFailure.h"
#include "platform/core/Translate.h"
#include "platform/sensor/TiltSensor.h"
#include "platform/session/Haptics.h"
#include "platform/session/KeepAwake.h"

#include <string>

CLevelInstrument::CLevelInstrument(InstrumentHost& host)
    : CInstrument(host)
    , m_screen([] { SaveFailure::Report(); }, [](CLevelScreen::Event) { Haptics::Press(); })
{
}

bool CLevelInstrument::Prepare(UINT)
{
    std::string error;
    if (m_screen.Open(error))
        return true;
    Host().ShowMessage(Tr("Level", "Level needs an accelerometer, and none was found: ") + error);
    return false;
}

void CLevelInstrument::OnEnter(int)
{
    if (!m_screen.IsOpen())
        return;
    // Reading once before the timer starts spares the first drawing a wait of one poll interval.
    m_screen.OnPoll();
    Host().StartTimer(TiltSensor::kPollMilliseconds);
    KeepAwake::Hold(Tr("Level", "Reading the level"));
}

// The level is read without touching it, so the screen must not blank meanwhile.
void CLevelInstrument::OnLeave()
{
    Host().StopTimer();
    KeepAwake::Release();
}

void CLevelInstrument::OnTimer()
{
    if (m_screen.OnPoll())
        Host().Repaint(false);
}

void CLevelInstrument::Draw(CDC& dc)
{
    const CRect client = Host().Area().client;
    m_screen.Draw(dc, Look(), client.Width(), client.Height());
}

bool CLevelInstrument::OnTap(CPoint point)
{
    const CRect client = Host().Area().client;
    // Look and size are taken as in Draw, so the tap is judged against the layout on screen.
    m_screen.OnTap(point, Look(), client.Width(), client.Height());
    Host().Repaint(false);
    return true;
}

bool CLevelInstrument::OnKeyDown(UINT key)
{
    if (key != VK_APP1)
        return false;
    // No repaint is asked for here: returning true makes the view repaint at once.
    m_screen.OnHold();
    return true;
}

bool CLevelInstrument::OnKeyUp(UINT key)
{
    if (key != VK_APP2)
        return false;
    m_screen.OnRelease();
    Host().Repaint(false);
    return true;
}

TiltSightLook CLevelInstrument::Look() const
{
    const int finger = Host().FingerPixels();
    return { finger > 0, Host().ScreenPixelMm(), finger };
}
