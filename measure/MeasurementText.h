#pragma once

#include "settings/MountainSettings.h"

#include <string>

// The lines a measurement shows, whichever way its angles were taken: the known length,
// the result beside it, and the angles. The known length stays in its own unit; only the
// computed one is converted into the result unit.
class MeasurementText {
public:
    static std::string KnownLength(bool heightKnown, double known, const MountainSettings& settings);
    static std::string Result(bool heightKnown, double height, double distance, const MountainSettings& settings);
    static std::string Angles(double top, double bottom);
    // printf's format; a result that is not a number reads "nan" without a sign.
    static std::string Format(const char* format, double value);
};
