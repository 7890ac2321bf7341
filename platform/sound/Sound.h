#pragma once

#include "platform/core/Types.h"
#include "platform/sound/SoundFlags.h"

#include <string>

// Plays a sound file. SND_ASYNC returns at once and replaces any sound still playing;
// otherwise the call returns when the sound has ended. A missing or corrupt file, or no
// audio device, is silent; the result is FALSE then.
BOOL PlaySound(const std::string& path, UINT flags);

// Where the run's settings name a sound log (headless runs), each request is appended to it
// ("right.wav 0x20000") instead of played. This empties the log, so that it holds one run's
// sounds alone, as its trace holds its own paint.
void StartSoundLog();
