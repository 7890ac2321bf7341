#include "settings/TrueSize.h"

#include "settings/CSettingsStore.h"

#include <cmath>

TrueSize CTrueSize::Load() { return FromStored(CSettingsStore().LoadScreenSize()); }

TrueSize CTrueSize::FromStored(std::optional<float> stored)
{
    if (!stored)
        return { kDefaultInches, TrueSizeSource::Default };
    return { static_cast<double>(*stored), TrueSizeSource::Stored };
}

std::optional<TrueSize> CTrueSize::Store(float inches)
{
    if (!CSettingsStore().SaveScreenSize(inches))
        return std::nullopt;
    return FromStored(inches);
}

double CTrueSize::Usable(double inches)
{
    if (std::isfinite(inches) && inches > 0.0)
        return inches;
    return kDefaultInches;
}
