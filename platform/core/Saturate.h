#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Integer arithmetic on pixel coordinates that stops at the ends of the 32-bit range instead
// of overflowing, for points nudged or marks placed that far out.

// `value`, computed in a wider integer type, clamped into the 32-bit range.
template<typename Wide> constexpr int ClampToInt(Wide value)
{
    return static_cast<int>(std::clamp<Wide>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// `value + delta`, stopping at the ends of the 32-bit range.
constexpr int SaturatingAdd(int value, int delta) { return ClampToInt(std::int64_t { value } + delta); }
