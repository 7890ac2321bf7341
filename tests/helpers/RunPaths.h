#pragma once

#include "platform/core/RunSettings.h"

#include <string>

// The run's --registry and --iio-root, as a test starts the program with them. An empty
// registry file is the user's own.
inline void SetRegistryFilePath(const std::string& file)
{
    RunSettings settings = RunSettings::Current();
    settings.registryFile = file;
    RunSettings::Set(settings);
}

inline void SetIioRoot(const std::string& folder)
{
    RunSettings settings = RunSettings::Current();
    settings.iioRoot = folder;
    RunSettings::Set(settings);
}
