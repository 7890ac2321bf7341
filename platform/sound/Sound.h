#pragma once

#include "platform/core/Types.h"
#include "platform/sound/SoundFlags.h"

#include <string>

// Plays a sound file. SND_ASYNC returns at once and replaces any sound still playing;
// otherwise the call returns when the sound has ended. A missing or corrupt file, or no
// audio device, is silent; the result is FALSE then.
BOOL PlaySound(const std::string& path, UINT flags);

// Headless runs log each request ("right.wav 0x20000") to this file instead of playing it.
void SetSoundLogPath(const std::string& path);
