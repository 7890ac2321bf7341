/*
 * Turns each accelerometer sample into a raw elevation, filters it by the time since the last good
 * poll, and feeds the filtered value to the steadiness check.
 */
#include "platform/sensor/TiltSensor.h"

#include "platform/core/Translate.h"

#include <cmath>

std::optional<TiltSensor> TiltSensor::Open(std::string& error)
{
    const auto device = Accelerometer::Find(error);
    if (!device)
        return std::nullopt;
    return TiltSensor(*device);
}

double TiltSensor::PeriodsSince(std::optional<Clock::time_point>& last, Clock::time_point now)
{
    const double periods = last
        ? std::chrono::duration<double, std::milli>(now - *last).count() / static_cast<double>(kPollMilliseconds)
        : 1.0;
    last = now;
    return periods;
}

ReadFailure TiltSensor::NoDirection(const Accelerometer& device)
{
    return { device.Folder() + Tr("Level", ": the reading has no direction (every axis reads zero)"), false };
}

std::optional<TiltReading> TiltSensor::Poll(ReadFailure& failure, Clock::time_point now)
{
    const auto sample = m_device.Read(failure);
    if (!sample)
        return std::nullopt;
    const auto raw = ElevationDegrees(*sample);
    if (!raw) {
        failure = NoDirection(m_device);
        return std::nullopt;
    }
    // A failed read returns before this, so the gap keeps growing: a sample 150 ms after the last
    // good one weighs as three periods.
    const double periods = PeriodsSince(m_lastPoll, now);
    const double shown = m_filter.Add(*raw, periods);
    const bool settled = m_steadiness.Add(shown);
    // With 2.0 shown and 2.6 read, the gap of 0.6 exceeds 0.5 and the poll is not steady.
    return TiltReading { shown, settled && std::abs(*raw - shown) <= TiltFilter::kMovingDegrees };
}
