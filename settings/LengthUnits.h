#pragma once

#include "settings/MountainSettings.h"

#include <string>

// The names and sizes of the length units a measurement is given and answered in.
class LengthUnits {
public:
    // "cm", "meter", "km", "inch", "feet", "mile"; empty for a unit out of range.
    static std::string Name(LengthUnit unit);
    // How many `to` make one `from`; a unit out of range counts as centimetres.
    static double Factor(LengthUnit from, LengthUnit to);
};
