#pragma once

#include "measure/LevelMath.h"
#include "platform/sensor/Accelerometer.h"
#include "platform/sensor/TiltMath.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>

// One poll of the level's sensor: the filtered elevations of the three axes and whether they
// have settled.
struct LevelReading {
    AxisElevations elevations;
    bool steady { false };
};

// The display's accelerometer read as the tilt sight reads it, each axis's elevation through a
// filter and a steadiness rule of the tilt sight's design, so that the level follows a move as
// fast and holds as still.
class CLevelSensor {
public:
    using Clock = std::chrono::steady_clock;

    // Finds the accelerometer (Accelerometer::Find); nullopt and `error` when there is none.
    static std::optional<CLevelSensor> Open(std::string& error);

    // Reads and filters one sample taken at `now`; steady only while every axis is. Nullopt and
    // `failure` when the device fails or the reading has no direction.
    std::optional<LevelReading> Poll(ReadFailure& failure, Clock::time_point now = Clock::now());

    // The sensor's name and label, which its stored zero goes by.
    const std::string& Identity() const { return m_device.Identity(); }

private:
    explicit CLevelSensor(const Accelerometer& device)
        : m_device(device)
    {
    }

    Accelerometer m_device;
    std::array<TiltFilter, 3> m_filters;
    std::array<Steadiness, 3> m_steadiness;
    std::optional<Clock::time_point> m_lastPoll;
};
