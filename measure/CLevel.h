#pragma once

#include "measure/LevelMath.h"
#include "measure/TapOutcome.h"

#include <optional>

// The level without its sensor or screen: the zero it reads with, a held reading, and the
// two-position calibration that finds a new zero.
class CLevel {
public:
    enum class Step { Measuring, CalibrateFirst, CalibrateTurned };

    void Start(const LevelZero& zero);
    const LevelZero& Zero() const { return m_zero; }
    Step CurrentStep() const { return m_step; }
    // The elevations as the level shows them, with the zero taken off.
    LevelAngles Shown(const AxisElevations& elevations) const { return LevelMath::Angles(elevations, m_zero); }

    const std::optional<LevelAngles>& Held() const { return m_held; }
    void Hold(const LevelAngles& angles) { m_held = angles; }
    void Release() { m_held.reset(); }

    // Calibration: the first reading, then the second turned 180 degrees, both without the old
    // zero. The second gives the new zero, which the caller stores and then accepts; readings in
    // two different poses are refused and the second is asked for again.
    void BeginCalibration();
    TapOutcome CalibrationReading(const AxisElevations& elevations, std::optional<LevelZero>& found);
    void AcceptZero(const LevelZero& zero);
    void CancelCalibration();

private:
    LevelZero m_zero;
    Step m_step { Step::Measuring };
    std::optional<LevelAngles> m_held;
    std::optional<LevelAngles> m_first;
};
