/*
 * Turns sensor polls, taps and buttons into steps of the sight. Poll stores the raw reading, Shown
 * derives the corrected one from it, and a tap either acts at once or stays pending until OnPoll
 * sees a steady reading. Both ways end in ActOnTap, which chooses between a level reading and an
 * angle lock. Open has to succeed first: without a sensor, Poll leaves the reading as it is and
 * OnLock does nothing.
 */
#include "measure/CTiltSightScreen.h"

#include "measure/MeasurementSounds.h"
#include "settings/CSettingsStore.h"

#include <utility>

CTiltSightScreen::CTiltSightScreen(std::function<void()> reportSaveFailure, std::function<void()> locked)
    : m_reportSaveFailure(std::move(reportSaveFailure))
    , m_locked(std::move(locked))
{
}

bool CTiltSightScreen::Open(std::string& error)
{
    m_sensor = TiltSensor::Open(error);
    if (!m_sensor)
        return false;
    MountainSettings settings;
    CSettingsStore store;
    store.LoadMountainSettings(settings);
    // A missing stored offset counts as zero.
    m_sight.Start(settings, store.LoadTiltOffset().value_or(0.0));
    m_reading = {};
    m_bTapWaiting = false;
    return true;
}

bool CTiltSightScreen::OnPoll()
{
    // The state is copied before the poll, since both the poll and the act it may set off change
    // what is shown. The step and the pending tap are compared separately, because LooksAlike sees
    // the live reading alone.
    const TiltLive before = Shown();
    const CTiltSight::Step step = m_sight.CurrentStep();
    const bool waited = m_bTapWaiting;
    Poll();
    // A failed poll is stored as not steady, so a pending tap outlasts it and is acted on at a
    // later steady reading.
    if (m_bTapWaiting && m_reading.steady)
        ActOnTap();
    return !CTiltSightDrawing::LooksAlike(before, Shown()) || step != m_sight.CurrentStep() || waited != m_bTapWaiting;
}

void CTiltSightScreen::Draw(CDC& dc, const TiltSightLook& look, int viewWidth, int viewHeight) const
{
    CTiltSightDrawing::Draw(dc, { m_sight, Shown(), m_bTapWaiting, look }, viewWidth, viewHeight);
}

void CTiltSightScreen::OnTap(CPoint point, const TiltSightLook& look, int viewWidth, int viewHeight)
{
    switch (CTiltSightDrawing::ControlAt(point, look, viewWidth, viewHeight)) {
    case CTiltSightDrawing::Control::Level:
        // A tap still pending could otherwise be spent as the first level reading.
        m_bTapWaiting = false;
        m_sight.BeginLevel();
        return;
    case CTiltSightDrawing::Control::Undo:
        OnUndo();
        return;
    case CTiltSightDrawing::Control::None:
        OnLock();
        return;
    }
}

// The reading is taken afresh, so that a tap just after a swing sees the swing.
void CTiltSightScreen::OnLock()
{
    if (!m_sensor || m_sight.CurrentStep() == CTiltSight::Step::Done)
        return;
    Poll();
    if (!m_reading.degrees) {
        m_bTapWaiting = false;
        MeasurementSounds::Refused();
        return;
    }
    m_bTapWaiting = !m_reading.steady;
    if (!m_bTapWaiting)
        ActOnTap();
}

void CTiltSightScreen::OnUndo()
{
    // The exchange clears the pending tap and tells whether there was one: if so, this undo drops
    // just that, and the locked angles stay.
    if (!std::exchange(m_bTapWaiting, false))
        m_sight.TakeBack();
    MeasurementSounds::Refused();
}

// A device that fails is said so on the screen; the next poll tries it again.
void CTiltSightScreen::Poll()
{
    if (!m_sensor)
        return;
    ReadFailure failure;
    const std::optional<TiltReading> reading = m_sensor->Poll(failure);
    if (!reading) {
        m_reading = { std::nullopt, false, failure.message, failure.busy };
        return;
    }
    m_reading = { reading->degrees, reading->steady, {}, false };
}

TiltLive CTiltSightScreen::Shown() const
{
    TiltLive shown = m_reading;
    if (shown.degrees)
        shown.degrees = m_sight.Corrected(*shown.degrees);
    return shown;
}

void CTiltSightScreen::ActOnTap()
{
    m_bTapWaiting = false;
    const auto step = m_sight.CurrentStep();
    if (step == CTiltSight::Step::LevelFlat || step == CTiltSight::Step::LevelTurned)
        TakeLevelReading();
    else
        LockLiveAngle();
}

void CTiltSightScreen::LockLiveAngle()
{
    const std::optional<double> degrees = Shown().degrees;
    if (!degrees) {
        MeasurementSounds::Refused();
        return;
    }
    const TapOutcome outcome = m_sight.LockAngle(*degrees);
    MeasurementSounds::For(outcome);
    if (m_locked && (outcome == TapOutcome::Accepted || outcome == TapOutcome::Completed))
        m_locked();
}

// The level step reads the sensor without the old offset; the new one is kept once stored.
void CTiltSightScreen::TakeLevelReading()
{
    if (!m_reading.degrees) {
        MeasurementSounds::Refused();
        return;
    }
    const auto readings = m_sight.LevelReading(*m_reading.degrees);
    // No pair yet means that this was the first of the two readings.
    if (!readings) {
        MeasurementSounds::Accepted();
        return;
    }
    const double offset = LevelOffsetDegrees(readings->first, readings->second);
    // Stored before it is used: when the save fails, the sight is not given the new offset.
    if (!CSettingsStore().SaveTiltOffset(offset)) {
        m_reportSaveFailure();
        return;
    }
    m_sight.AcceptOffset(offset);
    MeasurementSounds::Completed();
}
