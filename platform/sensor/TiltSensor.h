#pragma once

#include "platform/core/Types.h"
#include "platform/sensor/Accelerometer.h"
#include "platform/sensor/TiltMath.h"

#include <chrono>
#include <optional>
#include <string>

// One poll of the tilt sensor: the filtered elevation in degrees (see ElevationDegrees) and
// whether the readings have settled.
struct TiltReading {
    double degrees { 0 };
    bool steady { false };
};

// The accelerometer with its filter and steadiness rule, for a screen that polls it on a timer
// while it is open.
class TiltSensor {
public:
    using Clock = std::chrono::steady_clock;

    // Twenty readings a second: the filter follows a swing within a few of them.
    static constexpr UINT kPollMilliseconds = 50;

    // Finds the accelerometer (Accelerometer::Find); nullopt and `error` when there is none.
    static std::optional<TiltSensor> Open(std::string& error);

    // Reads, filters and measures one sample taken at `now`. Steady only while the last
    // readings shown agree (Steadiness) and the newest one is no move away from them: the
    // median that drops a spike would otherwise hide a swing's first reading. Nullopt and
    // `failure` when the device fails or the reading has no direction.
    std::optional<TiltReading> Poll(ReadFailure& failure, Clock::time_point now = Clock::now());

    // The poll periods since `last` (1 for the first poll), which the filter weighs a reading
    // by; `last` becomes `now`.
    static double PeriodsSince(std::optional<Clock::time_point>& last, Clock::time_point now);
    // Why a reading with every axis at zero gives no angle.
    static ReadFailure NoDirection(const Accelerometer& device);

private:
    explicit TiltSensor(const Accelerometer& device)
        : m_device(device)
    {
    }

    Accelerometer m_device;
    TiltFilter m_filter;
    std::optional<Clock::time_point> m_lastPoll;
    Steadiness m_steadiness;
};
