#include "platform/sensor/TiltSensor.h"

std::optional<TiltSensor> TiltSensor::Open(std::string& error)
{
    const auto device = Accelerometer::Find(error);
    if (!device)
        return std::nullopt;
    return TiltSensor(*device);
}

std::optional<TiltReading> TiltSensor::Poll(std::string& error)
{
    const auto sample = m_device.Read(error);
    if (!sample)
        return std::nullopt;
    const auto now = std::chrono::steady_clock::now();
    const double periods = m_lastPoll
        ? std::chrono::duration<double, std::milli>(now - *m_lastPoll).count() / static_cast<double>(kPollMilliseconds)
        : 1.0;
    m_lastPoll = now;
    const auto degrees = ElevationDegrees(m_filter.Add(*sample, periods));
    if (!degrees) {
        error = m_device.Folder() + ": the reading has no direction (every axis reads zero)";
        return std::nullopt;
    }
    return TiltReading { *degrees, m_steadiness.Add(*degrees) };
}
