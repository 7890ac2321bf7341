/*
 * Turns acceleration vectors into elevation angles, smooths a series of them and judges when the
 * series has come to rest. TiltFilter and Steadiness each keep a short history between calls, so
 * readings must be added in the order they were taken.
 */
#include "platform/sensor/TiltMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

std::optional<double> ElevationDegrees(const AxisVector& reading)
{
    const double across = std::sqrt(reading.x * reading.x + reading.z * reading.z);
    if (!std::isfinite(across) || !std::isfinite(reading.y) || (across == 0 && reading.y == 0))
        return std::nullopt;
    // The second argument is never negative, so the angle stays within -90 to 90: y = 1 and across
    // = 1 give 45.
    return std::atan2(reading.y, across) * 180 / std::numbers::pi;
}

double LevelOffsetDegrees(double flatDegrees, double turnedDegrees) { return (flatDegrees + turnedDegrees) / 2; }

double TiltFilter::Add(double degrees, double periods)
{
    periods = std::clamp(periods, 0.0, kLongestGap);
    // Readings older than the median's window say nothing about where the phone is now.
    if (periods >= static_cast<double>(kMedianSamples))
        m_recent.clear();
    m_recent.push_back(degrees);
    if (m_recent.size() > kMedianSamples)
        m_recent.pop_front();
    std::vector<double> sorted(m_recent.begin(), m_recent.end());
    std::ranges::sort(sorted);
    const double median = sorted.size() % 2 ? sorted[sorted.size() / 2]
                                            : (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2;
    // The negated comparison is also true for NaN, so an estimate that is not a number is replaced
    // instead of averaged on.
    if (!m_estimate || !(std::abs(median - *m_estimate) <= kMovingDegrees)) {
        m_estimate = median;
        m_dAveraged = 1.0;
        return *m_estimate;
    }
    m_dAveraged = std::min(m_dAveraged + periods, kMostAveraged);
    // The old estimate keeps (1 - 1/n)^periods of its weight. One period after a jump n is 2, so
    // the new median weighs 0.5.
    const double weight = 1.0 - std::pow(1.0 - 1.0 / m_dAveraged, periods);
    *m_estimate += weight * (median - *m_estimate);
    return *m_estimate;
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
