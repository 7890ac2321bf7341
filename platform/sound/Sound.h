#pragma once

#include "platform/core/Types.h"

#include <string>

constexpr UINT SND_SYNC = 0x0000;
constexpr UINT SND_ASYNC = 0x0001;
constexpr UINT SND_FILENAME = 0x20000;

// Plays a sound file. SND_ASYNC returns at once and replaces any sound still playing;
// otherwise the call returns when the sound has ended. A missing or corrupt file, or no
// audio device, is silent; the result is FALSE then.
BOOL PlaySound(const std::string& path, UINT flags);

// Headless runs log each request ("right.wav 0x20000") to this file instead of playing it.
void SetSoundLogPath(const std::string& path);
