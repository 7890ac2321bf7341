/*
 * Connects the sensor, the level's state and its drawing. Each poll replaces the raw elevations,
 * the steady flag and the error, and Shown turns them into what is painted. Taps and buttons
 * become requests that Act serves at once when the reading is steady, or on a later poll through
 * m_waiting. Open has to succeed first, since without a sensor polls and requests return early. A
 * new zero is stored before it is used, so one that could not be saved does not take effect.
 */
#include "measure/CLevelScreen.h"

#include "measure/MeasurementSounds.h"
#include "settings/CSettingsStore.h"

#include <utility>

CLevelScreen::CLevelScreen(std::function<void()> reportSaveFailure, std::function<void(Event)> notify)
    : m_reportSaveFailure(std::move(reportSaveFailure))
    , m_notify(std::move(notify))
{
}

bool CLevelScreen::Open(std::string& error)
{
    m_sensor = CLevelSensor::Open(error);
    if (!m_sensor)
        return false;
    // Zeros are stored under the sensor's identity; a sensor with none stored starts with an empty
    // zero.
    m_level.Start(CSettingsStore().LoadLevelZero(m_sensor->Identity()).value_or(LevelZero {}));
    m_arrival = {};
    m_elevations.reset();
    m_bSteady = false;
    m_error.clear();
    m_bBusy = false;
    m_waiting = Waiting::None;
    return true;
}

// An arrival sounds only for the live reading: a held one does not move.
bool CLevelScreen::OnPoll()
{
    // These four are copied before Poll, because the return value compares them with the state
    // afterwards.
    const LevelLive before = Shown();
    const CLevel::Step step = m_level.CurrentStep();
    const Waiting waited = m_waiting;
    const bool held = m_level.Held().has_value();
    Poll();
    // The request is cleared before it is served, so a refused calibration reading is not retried
    // on every poll.
    if (m_waiting != Waiting::None && m_bSteady)
        Act(std::exchange(m_waiting, Waiting::None));
    // Runs after Act, so a hold taken in this same poll already silences the arrival. While held,
    // m_arrival is given no readings.
    if (m_elevations && !m_level.Held() && m_arrival.Add(m_level.Shown(*m_elevations))) {
        MeasurementSounds::Level();
        m_notify(Event::Level);
    }
    return !CLevelDrawing::LooksAlike(before, Shown()) || step != m_level.CurrentStep() || waited != m_waiting
        || held != m_level.Held().has_value();
}

void CLevelScreen::Draw(CDC& dc, const TiltSightLook& look, int viewWidth, int viewHeight) const
{
    CLevelDrawing::Draw(dc, { m_level, Shown(), m_waiting != Waiting::None, look }, viewWidth, viewHeight);
}

void CLevelScreen::OnTap(CPoint point, const TiltSightLook& look, int viewWidth, int viewHeight)
{
    switch (CLevelDrawing::ControlAt(point, look, viewWidth, viewHeight)) {
    case CLevelDrawing::Control::Calibrate:
        // While calibrating, a tap on Calibrate counts as the next reading and does not start
        // over.
        if (m_level.CurrentStep() == CLevel::Step::Measuring)
            m_level.BeginCalibration();
        Ask(Waiting::Calibration);
        return;
    case CLevelDrawing::Control::Reset:
        Reset();
        return;
    case CLevelDrawing::Control::None:
        break;
    }
    // Calibration goes first, then a tap undoes a hold or a waiting request, and only an idle
    // level starts a new hold.
    if (m_level.CurrentStep() != CLevel::Step::Measuring)
        Ask(Waiting::Calibration);
    else if (m_level.Held() || m_waiting != Waiting::None)
        OnRelease();
    else
        Ask(Waiting::Hold);
}

void CLevelScreen::OnHold()
{
    if (m_level.CurrentStep() != CLevel::Step::Measuring)
        Ask(Waiting::Calibration);
    else if (!m_level.Held())
        Ask(Waiting::Hold);
}

void CLevelScreen::OnRelease()
{
    m_waiting = Waiting::None;
    m_level.Release();
    m_level.CancelCalibration();
}

// A device that fails is said so on the screen; the next poll tries it again.
void CLevelScreen::Poll()
{
    if (!m_sensor)
        return;
    ReadFailure failure;
    const std::optional<LevelReading> reading = m_sensor->Poll(failure);
    // A failed poll drops the previous elevations, so an old reading is not shown as live.
    m_elevations = reading ? std::optional(reading->elevations) : std::nullopt;
    m_bSteady = reading && reading->steady;
    m_error = reading ? std::string() : failure.message;
    m_bBusy = !reading && failure.busy;
}

LevelLive CLevelScreen::Shown() const
{
    // A held reading counts as steady and free of errors, whatever the sensor reports meanwhile.
    if (m_level.Held())
        return { m_level.Held(), true, {}, false };
    if (!m_elevations)
        return { std::nullopt, false, m_error, m_bBusy };
    return { m_level.Shown(*m_elevations), m_bSteady, {}, false };
}

// The reading is taken afresh, so that a tap just after a move sees the move.
void CLevelScreen::Ask(Waiting what)
{
    if (!m_sensor)
        return;
    Poll();
    if (!m_elevations) {
        // A failed reading also drops a request that was already waiting.
        m_waiting = Waiting::None;
        MeasurementSounds::Refused();
        return;
    }
    m_waiting = m_bSteady ? Waiting::None : what;
    if (m_bSteady)
        Act(what);
}

void CLevelScreen::Act(Waiting what)
{
    if (what == Waiting::Calibration) {
        TakeCalibrationReading();
        return;
    }
    if (!m_elevations)
        return;
    m_level.Hold(m_level.Shown(*m_elevations));
    MeasurementSounds::Accepted();
    m_notify(Event::Held);
}

void CLevelScreen::TakeCalibrationReading()
{
    if (!m_elevations) {
        MeasurementSounds::Refused();
        return;
    }
    std::optional<LevelZero> zero;
    const TapOutcome outcome = m_level.CalibrationReading(*m_elevations, zero);
    if (zero) {
        // Returning here leaves the step at CalibrateTurned with the first reading kept, so
        // another tap can try the save again.
        if (!CSettingsStore().SaveLevelZero(m_sensor->Identity(), *zero)) {
            m_reportSaveFailure();
            return;
        }
        m_level.AcceptZero(*zero);
    }
    MeasurementSounds::For(outcome);
}

void CLevelScreen::Reset()
{
    // Comes first, so a hold or calibration is dropped even when the stored zero cannot be
    // removed.
    OnRelease();
    if (!m_sensor)
        return;
    if (!CSettingsStore().ForgetLevelZero(m_sensor->Identity())) {
        m_reportSaveFailure();
        return;
    }
    m_level.AcceptZero({});
    MeasurementSounds::Completed();
}
