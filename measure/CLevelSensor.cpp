/*
 * Turns raw accelerometer samples into filtered elevations of three axes, each with its own filter
 * and steadiness rule. Poll has to be repeated on one object, because the filters and rules build
 * on the polls before.
 */
#include "measure/CLevelSensor.h"

#include "platform/sensor/TiltSensor.h"

#include <cmath>

std::optional<CLevelSensor> CLevelSensor::Open(std::string& error)
{
    const auto device = Accelerometer::Find(error);
    if (!device)
        return std::nullopt;
    return CLevelSensor(*device);
}

std::optional<LevelReading> CLevelSensor::Poll(ReadFailure& failure, Clock::time_point now)
{
    const auto sample = m_device.Read(failure);
    if (!sample)
        return std::nullopt;
    const auto raw = ElevationsOf(*sample);
    if (!raw) {
        failure = TiltSensor::NoDirection(m_device);
        return std::nullopt;
    }
    const double periods = TiltSensor::PeriodsSince(m_lastPoll, now);
    const double raws[3] = { raw->x, raw->y, raw->z };
    double shown[3] {};
    bool steady = true;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        shown[axis] = m_filters[axis].Add(raws[axis], periods);
        // Added before the && below, so that each axis feeds its rule even after an earlier axis
        // has proved unsteady.
        const bool settled = m_steadiness[axis].Add(shown[axis]);
        steady = settled && std::abs(raws[axis] - shown[axis]) <= TiltFilter::kMovingDegrees && steady;
    }
    return LevelReading { { shown[0], shown[1], shown[2] }, steady };
}
