#pragma once

#include "platform/sensor/MountMatrix.h"

#include <cstddef>
#include <deque>
#include <optional>

// The elevation of the device's long axis (y, to the top of the screen) above the horizontal,
// in degrees, negative below it: atan2(y, sqrt(x*x + z*z)). The reading points up at rest, as
// the kernel's accelerometers report it, so the screen's top raised gives a positive angle;
// how far the screen leans (x, z) does not change it. Nullopt for a reading with no direction
// (zero or not finite), which no resting device gives.
std::optional<double> ElevationDegrees(const AxisVector& reading);

// The zero offset of the level step: the elevations read with the device lying flat and
// again after turning it 180 degrees where it lies. Turning reverses the surface's own slope
// but not the sensor's error, so the error is the half of their sum; subtract it from every
// later elevation.
double LevelOffsetDegrees(double flatDegrees, double turnedDegrees);

// The elevation as shown: it follows a swing at once and holds still under a jittering sensor.
// A median of the last kMedianSamples readings drops a lone spike. While that median stays
// within kMovingDegrees of the estimate the phone is held still, and the estimate is the mean
// of the readings since it stopped moving, each new one weighing less, up to kMostAveraged of
// them (an exponential average after that). A median further away is a move: the estimate
// jumps to it and the averaging starts over. A poll that comes `periods` poll periods after
// the last counts as that many readings, so a busy machine settles in the same time.
class TiltFilter {
public:
    static constexpr std::size_t kMedianSamples = 3;
    // Well above a sensor's jitter (a few tenths of a degree), well below a hand's swing.
    static constexpr double kMovingDegrees = 0.5;
    // 3.2 s of readings at 20 a second: jitter of +-0.2 degree stays within a few hundredths.
    static constexpr double kMostAveraged = 64.0;
    // After this many periods the old estimate no longer counts at all.
    static constexpr double kLongestGap = 1000.0;

    double Add(double degrees, double periods = 1.0);

private:
    std::deque<double> m_recent;
    std::optional<double> m_estimate;
    double m_dAveraged { 0.0 };
};

// Steady once the last kSamples elevations shown all lie within kSpreadDegrees of each other.
class Steadiness {
public:
    static constexpr std::size_t kSamples = 10;
    static constexpr double kSpreadDegrees = 0.05;

    // Adds an elevation; true when the readings have settled.
    bool Add(double degrees);

private:
    std::deque<double> m_recent;
};
