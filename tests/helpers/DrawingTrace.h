#pragma once

#include "platform/core/RunSettings.h"

// Whether every device context keeps a trace of what it drew, as --trace asks.
inline void RecordDrawing(bool record)
{
    RunSettings settings = RunSettings::Current();
    settings.recordDrawing = record;
    RunSettings::Set(settings);
}
