#pragma once

#include "platform/core/RunSettings.h"

#include <optional>

// The run's --touch-size, as a test starts the program with it.
inline void SetTouchSizeMm(std::optional<double> sizeMm)
{
    RunSettings settings = RunSettings::Current();
    settings.touchSizeMm = sizeMm;
    RunSettings::Set(settings);
}
