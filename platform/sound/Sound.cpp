/*
 * Forwards the free functions to the process's one sound player.
 */
#include "platform/sound/Sound.h"

#include "platform/sound/CSoundPlayer.h"

BOOL PlaySound(const std::string& path, UINT flags) { return CSoundPlayer::Instance().Play(path, flags); }

void StartSoundLog() { CSoundPlayer::Instance().StartLog(); }
