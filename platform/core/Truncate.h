#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Converts a floating-point value to a pixel coordinate by truncation toward zero.
// Values outside the 32-bit range are clamped to it and NaN becomes 0, so that no
// conversion is ever undefined, whatever a diagonal or an angle holds.
template<typename Float> constexpr std::int32_t Trunc(Float value)
{
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    if (value != value)
        return 0;
    if (value <= static_cast<Float>(lowest))
        return lowest;
    if (value >= static_cast<Float>(highest))
        return highest;
    return static_cast<std::int32_t>(value);
}
