#pragma once

#include <alsa/asoundlib.h>
#include <sndfile.h>

// libsndfile and ALSA, opened when the first sound is loaded or played rather than at start-up:
// the first paint needs neither. Each is null when its library cannot be opened; sounds are then
// silent, as on a machine without a sound card, and standard error says why once.

struct SndfileCalls {
    decltype(&sf_open) open;
    decltype(&sf_readf_short) readShortFrames;
    decltype(&sf_close) close;
};
const SndfileCalls* Sndfile();

struct AlsaCalls {
    decltype(&snd_lib_error_set_handler) setErrorHandler;
    decltype(&snd_pcm_open) open;
    decltype(&snd_pcm_set_params) setParams;
    decltype(&snd_pcm_state) state;
    decltype(&snd_pcm_start) start;
    decltype(&snd_pcm_writei) write;
    decltype(&snd_pcm_wait) wait;
    decltype(&snd_pcm_recover) recover;
    decltype(&snd_pcm_delay) delay;
    decltype(&snd_pcm_drop) drop;
    decltype(&snd_pcm_close) close;
};
const AlsaCalls* Alsa();
