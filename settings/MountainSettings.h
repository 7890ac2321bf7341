#pragma once

#include <cstdint>

// The measurement settings, one field per registry value of the same name.
struct MountainSettings {
    double MountainHeight { 0.0 };
    double MountainDistance { 0.0 };
    std::int32_t MountainMethod { 0 };
    std::int32_t UnitHeight { 0 };
    std::int32_t UnitDistance { 0 };
    std::int32_t UnitResult { 0 };
    std::int32_t AngleMethod { 0 };
    double AngleTop { 0.0 };
    double AngleBottom { 0.0 };
};
