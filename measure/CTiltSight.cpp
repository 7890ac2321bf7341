/*
 * Steps through a measurement by tilt angles. The step field decides what a call may do: locking
 * leads from Top over Foot to Done, and TakeBack leads the same way back. The level step is a side
 * path that only AcceptOffset leaves, which returns to Top with all readings cleared.
 */
#include "measure/CTiltSight.h"

#include "measure/CSightSolver.h"

void CTiltSight::Start(const MountainSettings& settings, double zeroOffset)
{
    m_settings = settings;
    AcceptOffset(zeroOffset);
}

CTiltSight::Lock CTiltSight::LockAngle(double degrees)
{
    switch (m_step) {
    case Step::Top:
        m_top = degrees;
        m_step = Step::Foot;
        return Lock::Accepted;
    case Step::Foot:
        // An equal angle is refused as well, as it would leave no rise to divide by. The step
        // stays at Foot, so another angle can be locked.
        if (degrees >= *m_top)
            return Lock::Refused;
        m_foot = degrees;
        m_step = Step::Done;
        return Lock::Completed;
    default:
        return Lock::Ignored;
    }
}

bool CTiltSight::TakeBack()
{
    if (m_step == Step::Done) {
        m_foot.reset();
        m_step = Step::Foot;
        return true;
    }
    if (m_step == Step::Foot) {
        m_top.reset();
        m_step = Step::Top;
        return true;
    }
    return false;
}

double CTiltSight::KnownLength() const
{
    return HeightKnown() ? m_settings.MountainHeight : m_settings.MountainDistance;
}

std::optional<std::pair<double, double>> CTiltSight::Result() const
{
    // Goes by the angles, not the step, so TakeBack must clear an angle whenever it steps back.
    if (!m_top || !m_foot)
        return std::nullopt;
    double computed = 0.0;
    if (HeightKnown()) {
        if (!CSightSolver::DistanceFromAngles(&computed, m_settings.MountainHeight, *m_top, *m_foot))
            return std::nullopt;
        return std::pair { m_settings.MountainHeight, computed };
    }
    if (!CSightSolver::HeightFromAngles(&computed, m_settings.MountainDistance, *m_top, *m_foot))
        return std::nullopt;
    return std::pair { computed, m_settings.MountainDistance };
}

void CTiltSight::BeginLevel()
{
    // The locked angles stay until AcceptOffset clears them.
    m_flat.reset();
    m_step = Step::LevelFlat;
}

std::optional<std::pair<double, double>> CTiltSight::LevelReading(double rawDegrees)
{
    if (m_step == Step::LevelFlat) {
        m_flat = rawDegrees;
        m_step = Step::LevelTurned;
        return std::nullopt;
    }
    if (m_step != Step::LevelTurned)
        return std::nullopt;
    // The step does not move on, so a further reading is paired with the same flat one until an
    // offset is accepted.
    return std::pair { *m_flat, rawDegrees };
}

void CTiltSight::AcceptOffset(double zeroOffset)
{
    m_dZeroOffset = zeroOffset;
    m_top.reset();
    m_foot.reset();
    m_flat.reset();
    m_step = Step::Top;
}
