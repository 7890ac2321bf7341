#include "view/CTiltSightInstrument.h"

#include "dialogs/SaveFailure.h"
#include "measure/MeasurementSounds.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/sensor/TiltMath.h"
#include "settings/CSettingsStore.h"

#include <string>

bool CTiltSightInstrument::Prepare(UINT)
{
    std::string error;
    m_sensor = TiltSensor::Open(error);
    if (!m_sensor) {
        AfxMessageBox("Tilt sight needs an accelerometer, and none was found: " + error);
        return false;
    }
    MountainSettings settings;
    CSettingsStore store;
    store.LoadMountainSettings(settings);
    m_sight.Start(settings, store.LoadTiltOffset().value_or(0.0));
    m_reading = {};
    return true;
}

void CTiltSightInstrument::OnEnter(int)
{
    if (!m_sensor)
        return;
    Poll();
    Host().StartTimer(TiltSensor::kPollMilliseconds);
}

// The sensor holds nothing open between polls, so it is kept for the next time.
void CTiltSightInstrument::OnLeave() { Host().StopTimer(); }

void CTiltSightInstrument::OnTimer()
{
    Poll();
    Host().Repaint(false);
}

// A device that fails is said so on the screen; the next poll tries it again.
void CTiltSightInstrument::Poll()
{
    if (!m_sensor)
        return;
    std::string error;
    const std::optional<TiltReading> reading = m_sensor->Poll(error);
    if (!reading) {
        m_reading = { std::nullopt, false, error };
        return;
    }
    m_reading = { reading->degrees, reading->steady, {} };
}

TiltLive CTiltSightInstrument::Shown() const
{
    TiltLive shown = m_reading;
    if (shown.degrees)
        shown.degrees = m_sight.Corrected(*shown.degrees);
    return shown;
}

void CTiltSightInstrument::Draw(CDC& dc)
{
    const CRect client = Host().ViewClient();
    CTiltSightScreen::Draw(dc, m_sight, Shown(), client.Width(), client.Height());
}

bool CTiltSightInstrument::OnTap(CPoint point)
{
    const CRect client = Host().ViewClient();
    const auto step = m_sight.CurrentStep();
    if (CTiltSightScreen::ControlAt(point, client.Width(), client.Height()) == CTiltSightScreen::Control::Level)
        m_sight.BeginLevel();
    else if (step == CTiltSight::Step::LevelFlat || step == CTiltSight::Step::LevelTurned)
        TakeLevelReading();
    else
        LockLiveAngle();
    Host().Repaint(false);
    return true;
}

bool CTiltSightInstrument::OnKeyDown(UINT key)
{
    if (key != VK_APP1)
        return false;
    LockLiveAngle();
    return true;
}

// Button 2's release takes the last angle back, as in the measurement.
bool CTiltSightInstrument::OnKeyUp(UINT key)
{
    if (key != VK_APP2)
        return false;
    m_sight.TakeBack();
    MeasurementSounds::Refused();
    Host().Repaint(false);
    return true;
}

void CTiltSightInstrument::LockLiveAngle()
{
    const std::optional<double> degrees = Shown().degrees;
    if (!degrees) {
        MeasurementSounds::Refused();
        return;
    }
    switch (m_sight.LockAngle(*degrees)) {
    case CTiltSight::Lock::Accepted:
        MeasurementSounds::Accepted();
        break;
    case CTiltSight::Lock::Completed:
        MeasurementSounds::Completed();
        break;
    case CTiltSight::Lock::Refused:
        MeasurementSounds::Refused();
        break;
    case CTiltSight::Lock::Ignored:
        break;
    }
}

// The level step reads the sensor without the old offset; the new one is kept once stored.
void CTiltSightInstrument::TakeLevelReading()
{
    if (!m_reading.degrees) {
        MeasurementSounds::Refused();
        return;
    }
    const auto readings = m_sight.LevelReading(*m_reading.degrees);
    if (!readings) {
        MeasurementSounds::Accepted();
        return;
    }
    const double offset = LevelOffsetDegrees(readings->first, readings->second);
    if (!CSettingsStore().SaveTiltOffset(offset)) {
        SaveFailure::Report();
        return;
    }
    m_sight.AcceptOffset(offset);
    MeasurementSounds::Completed();
}
