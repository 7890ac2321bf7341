#include "measure/MeasurementText.h"

#include "settings/CSettingsStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

namespace {

// printf writes a NaN's sign bit ("-nan"); a result that is not a number reads "nan".
template<typename Arg> Arg WithoutNanSign(Arg arg)
{
    if constexpr (std::is_floating_point_v<Arg>)
        return std::isnan(arg) ? std::copysign(arg, Arg(1)) : arg;
    else
        return arg;
}

template<typename... Args> std::string Formatted(const char* format, Args... args)
{
    const int length = std::snprintf(nullptr, 0, format, WithoutNanSign(args)...);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, WithoutNanSign(args)...);
    return text;
}

}

std::string MeasurementText::KnownLength(bool heightKnown, double known, const MountainSettings& settings)
{
    if (heightKnown)
        return Formatted(
            "Height(%.2f%s)->Distance(?)", known, CSettingsStore::GetUnitName(settings.UnitHeight).c_str());
    return Formatted("Distance(%.2f%s)->Height", known, CSettingsStore::GetUnitName(settings.UnitDistance).c_str());
}

std::string MeasurementText::Result(bool heightKnown, double height, double distance, const MountainSettings& settings)
{
    const LengthUnit resultUnit = settings.UnitResult;
    if (heightKnown) {
        const LengthUnit unit = settings.UnitHeight;
        return Formatted("Height(%.2f%s)->Distance(%.2f%s)", height, CSettingsStore::GetUnitName(unit).c_str(),
            distance * CSettingsStore::GetUnitFactor(unit, resultUnit),
            CSettingsStore::GetUnitName(resultUnit).c_str());
    }
    const LengthUnit unit = settings.UnitDistance;
    return Formatted("Distance(%.2f%s)->Height(%.2f%s)", distance, CSettingsStore::GetUnitName(unit).c_str(),
        height * CSettingsStore::GetUnitFactor(unit, resultUnit), CSettingsStore::GetUnitName(resultUnit).c_str());
}

std::string MeasurementText::Angles(double top, double bottom)
{
    return Formatted("Angle:%.2f(T=%.2f\",B=%.2f\")", top - bottom, top, bottom);
}

std::string MeasurementText::Format(const char* format, double value) { return Formatted(format, value); }
