#pragma once

#include <cstdint>

// Which length the user knows; the measurement gives the other one. Any stored number but
// 0 knows the distance.
enum class KnownLength : std::int32_t { Height = 0, Distance = 1 };

// Where the two sight lines come from: the user's taps, or the two angles entered.
enum class AngleSource : std::int32_t { Automatic = 0, Manual = 1 };

// The length units by their stored number; a number outside 0 to 5 names no unit.
enum class LengthUnit : std::int32_t { Centimetre = 0, Metre = 1, Kilometre = 2, Inch = 3, Foot = 4, Mile = 5 };

// The measurement settings, one field per registry value of the same name.
struct MountainSettings {
    double MountainHeight { 0.0 };
    double MountainDistance { 0.0 };
    KnownLength MountainMethod { KnownLength::Height };
    LengthUnit UnitHeight { LengthUnit::Centimetre };
    LengthUnit UnitDistance { LengthUnit::Centimetre };
    LengthUnit UnitResult { LengthUnit::Centimetre };
    AngleSource AngleMethod { AngleSource::Automatic };
    double AngleTop { 0.0 };
    double AngleBottom { 0.0 };
};
