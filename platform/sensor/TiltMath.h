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

// A first-order low-pass filter of the gravity vector: each sample moves the estimate by
// kFactor of its distance to the sample. The first sample is taken as it is. A sample that
// comes `periods` poll periods after the last counts as that many, so a late poll catches up
// and the filter settles in the same time however busy the machine is.
class GravityFilter {
public:
    static constexpr double kFactor = 0.05;
    // After this many periods the old estimate no longer counts at all.
    static constexpr double kLongestGap = 1000.0;

    const AxisVector& Add(const AxisVector& sample, double periods = 1.0);
    void Reset() { m_started = false; }

private:
    AxisVector m_estimate;
    bool m_started { false };
};

// Steady once the last kSamples elevations all lie within kSpreadDegrees of each other.
class Steadiness {
public:
    static constexpr std::size_t kSamples = 10;
    static constexpr double kSpreadDegrees = 0.05;

    // Adds an elevation; true when the readings have settled.
    bool Add(double degrees);

private:
    std::deque<double> m_recent;
};
