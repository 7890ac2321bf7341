#include "platform/sensor/TiltMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::optional<double> ElevationDegrees(const AxisVector& reading)
{
    const double across = std::sqrt(reading.x * reading.x + reading.z * reading.z);
    if (!std::isfinite(across) || !std::isfinite(reading.y) || (across == 0 && reading.y == 0))
        return std::nullopt;
    return std::atan2(reading.y, across) * 180 / std::numbers::pi;
}

double LevelOffsetDegrees(double flatDegrees, double turnedDegrees) { return (flatDegrees + turnedDegrees) / 2; }

const AxisVector& GravityFilter::Add(const AxisVector& sample, double periods)
{
    if (!m_started) {
        m_estimate = sample;
        m_started = true;
        return m_estimate;
    }
    const double factor = 1.0 - std::pow(1.0 - kFactor, std::clamp(periods, 0.0, kLongestGap));
    m_estimate.x += factor * (sample.x - m_estimate.x);
    m_estimate.y += factor * (sample.y - m_estimate.y);
    m_estimate.z += factor * (sample.z - m_estimate.z);
    return m_estimate;
}

bool Steadiness::Add(double degrees)
{
    m_recent.push_back(degrees);
    if (m_recent.size() > kSamples)
        m_recent.pop_front();
    if (m_recent.size() < kSamples)
        return false;
    const auto [low, high] = std::minmax_element(m_recent.begin(), m_recent.end());
    return *high - *low < kSpreadDegrees;
}
