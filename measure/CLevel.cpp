/*
 * Keeps the zero in use and steps through the calibration. A zero that is found is only handed
 * out: m_zero stays as it was until the caller passes the new one to AcceptZero, which also ends
 * the calibration.
 */
#include "measure/CLevel.h"

void CLevel::Start(const LevelZero& zero)
{
    AcceptZero(zero);
    m_held.reset();
}

void CLevel::BeginCalibration()
{
    m_held.reset();
    m_first.reset();
    m_step = Step::CalibrateFirst;
}

TapOutcome CLevel::CalibrationReading(const AxisElevations& elevations, std::optional<LevelZero>& found)
{
    // The empty zero gives raw angles; using m_zero here would mix the old correction into the new
    // one.
    const LevelAngles raw = LevelMath::Angles(elevations, {});
    if (m_step == Step::CalibrateFirst) {
        // A refusal leaves the step alone, so the next reading tries again.
        if (raw.pose == LevelPose::FaceDown)
            return TapOutcome::Refused;
        m_first = raw;
        m_step = Step::CalibrateTurned;
        return TapOutcome::Accepted;
    }
    if (m_step != Step::CalibrateTurned)
        return TapOutcome::Ignored;
    // m_first is set whenever the step is CalibrateTurned, so it can be dereferenced.
    found = LevelMath::TwoPositionZero(*m_first, raw, m_zero);
    return found ? TapOutcome::Completed : TapOutcome::Refused;
}

void CLevel::AcceptZero(const LevelZero& zero)
{
    m_zero = zero;
    CancelCalibration();
}

void CLevel::CancelCalibration()
{
    m_first.reset();
    m_step = Step::Measuring;
}
