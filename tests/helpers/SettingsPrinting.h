#pragma once

#include "settings/MountainSettings.h"

#include <cstdint>
#include <ostream>

// A failing comparison shows a setting as its stored number, not as raw bytes.
inline void PrintTo(KnownLength known, std::ostream* out)
{
    *out << "KnownLength " << static_cast<std::int32_t>(known);
}
inline void PrintTo(AngleSource source, std::ostream* out)
{
    *out << "AngleSource " << static_cast<std::int32_t>(source);
}
inline void PrintTo(LengthUnit unit, std::ostream* out) { *out << "LengthUnit " << static_cast<std::int32_t>(unit); }
