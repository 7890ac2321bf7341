#pragma once

#include "platform/core/RunSettings.h"
#include "platform/sound/Sound.h"

#include <string>

// The run's sound log (--sound-log), as a test starts the program with it; empty plays aloud.
inline void SetSoundLogPath(const std::string& log)
{
    RunSettings settings = RunSettings::Current();
    settings.soundLog = log;
    RunSettings::Set(settings);
    StartSoundLog();
}
