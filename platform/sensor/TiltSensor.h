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
    // Twenty readings a second: the filter settles in about a second, and the poll stays cheap.
    static constexpr UINT kPollMilliseconds = 50;

    // Finds the accelerometer (Accelerometer::Find); nullopt and `error` when there is none.
    static std::optional<TiltSensor> Open(std::string& error);

    // Reads, filters and measures one sample. Nullopt and `error`, naming the file, when the
    // device fails or the filtered reading has no direction.
    std::optional<TiltReading> Poll(std::string& error);

private:
    explicit TiltSensor(const Accelerometer& device)
        : m_device(device)
    {
    }

    Accelerometer m_device;
    GravityFilter m_filter;
    std::optional<std::chrono::steady_clock::time_point> m_lastPoll;
    Steadiness m_steadiness;
};
