#pragma once

#include "measure/TapOutcome.h"
#include "settings/MountainSettings.h"

#include <optional>
#include <utility>

// The tilt sight without its sensor or screen: the top and foot angles the user locks, the
// level step that finds the sensor's zero offset, and the result from the known length.
// Angles are in degrees, positive above the horizontal.
class CTiltSight {
public:
    enum class Step { Top, Foot, Done, LevelFlat, LevelTurned };
    using Lock = TapOutcome;

    // A new sight with the measurement settings and the stored zero offset.
    void Start(const MountainSettings& settings, double zeroOffset);

    Step CurrentStep() const { return m_step; }
    const MountainSettings& Settings() const { return m_settings; }
    bool HeightKnown() const { return m_settings.MountainMethod == KnownLength::Height; }
    // A sensor reading with the zero offset taken off.
    double Corrected(double degrees) const { return degrees - m_dZeroOffset; }

    // Locks the top angle, then the foot angle; a foot not below the top is refused.
    Lock LockAngle(double degrees);
    // Takes back the last locked angle; false when there was none.
    bool TakeBack();
    std::optional<double> Top() const { return m_top; }
    std::optional<double> Foot() const { return m_foot; }
    // The known length, and once both angles stand, the computed one: height and distance.
    double KnownLength() const;
    std::optional<std::pair<double, double>> Result() const;

    // The level step: the raw reading lying flat, then turned 180 degrees where it lies. The
    // second gives both readings, from which the caller finds and stores the zero offset.
    void BeginLevel();
    std::optional<std::pair<double, double>> LevelReading(double rawDegrees);
    // Keeps the offset once it is stored and starts the sight over.
    void AcceptOffset(double zeroOffset);

private:
    MountainSettings m_settings;
    double m_dZeroOffset { 0.0 };
    Step m_step { Step::Top };
    std::optional<double> m_top;
    std::optional<double> m_foot;
    std::optional<double> m_flat;
};
