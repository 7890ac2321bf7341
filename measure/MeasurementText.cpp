/*
 * Builds the measurement's text lines from translated printf formats. The public methods choose
 * the format and units, and Formatted sizes and fills the string, passing each argument through
 * WithoutNanSign. A translation must keep the conversions of the English format in the same order
 * and of the same types, since the arguments are passed by position.
 */
#include "measure/MeasurementText.h"

#include "platform/core/Translate.h"
#include "settings/CSettingsStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

namespace {

// printf writes a NaN's sign bit ("-nan"); a result that is not a number reads "nan".
template<typename Arg> Arg WithoutNanSign(Arg arg)
{
    // Text pointers come through here too, and isnan does not accept them, so the choice is made
    // at compile time.
    if constexpr (std::is_floating_point_v<Arg>)
        return std::isnan(arg) ? std::copysign(arg, Arg(1)) : arg;
    else
        return arg;
}

template<typename... Args> std::string Formatted(const char* format, Args... args)
{
    // The first pass only measures. A negative length reports a formatting error and becomes an
    // empty string; the extra byte in the second pass is for the terminator.
    const int length = std::snprintf(nullptr, 0, format, WithoutNanSign(args)...);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, WithoutNanSign(args)...);
    return text;
}

std::string UnitName(LengthUnit unit) { return Tr("Units", CSettingsStore::GetUnitName(unit).c_str()); }

}

std::string MeasurementText::KnownLength(bool heightKnown, double known, const MountainSettings& settings)
{
    if (heightKnown)
        return Formatted(
            Tr("Measurement", "Height(%.2f%s)->Distance(?)").c_str(), known, UnitName(settings.UnitHeight).c_str());
    return Formatted(
        Tr("Measurement", "Distance(%.2f%s)->Height").c_str(), known, UnitName(settings.UnitDistance).c_str());
}

// The computed length comes in the known length's unit and is multiplied by the factor to the
// result unit: 0.25 with a factor of 1000 reads 250.00.
std::string MeasurementText::Result(bool heightKnown, double height, double distance, const MountainSettings& settings)
{
    const LengthUnit resultUnit = settings.UnitResult;
    if (heightKnown) {
        const LengthUnit unit = settings.UnitHeight;
        return Formatted(Tr("Measurement", "Height(%.2f%s)->Distance(%.2f%s)").c_str(), height, UnitName(unit).c_str(),
            distance * CSettingsStore::GetUnitFactor(unit, resultUnit), UnitName(resultUnit).c_str());
    }
    const LengthUnit unit = settings.UnitDistance;
    return Formatted(Tr("Measurement", "Distance(%.2f%s)->Height(%.2f%s)").c_str(), distance, UnitName(unit).c_str(),
        height * CSettingsStore::GetUnitFactor(unit, resultUnit), UnitName(resultUnit).c_str());
}

// The first figure is the angle between the two sights: a top of 30.5 and a bottom of -2.25 give
// 32.75.
std::string MeasurementText::Angles(double top, double bottom)
{
    return Formatted(Tr("Measurement", "Angle:%.2f(T=%.2f\",B=%.2f\")").c_str(), top - bottom, top, bottom);
}

std::string MeasurementText::Format(const char* format, double value) { return Formatted(format, value); }
