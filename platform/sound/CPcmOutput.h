#pragma once

#include "platform/core/Types.h"

#include <chrono>
#include <stop_token>

class CSoundClip;
struct _snd_pcm;

// The sound card, reached through ALSA's "default" device (and from there PipeWire or
// PulseAudio where they run). Never blocks for long: the device is opened non-blocking and
// playing waits in short steps, so a stop request or a stalled device ends it promptly.
class CPcmOutput {
public:
    CPcmOutput() = default;
    CPcmOutput(const CPcmOutput&) = delete;
    CPcmOutput& operator=(const CPcmOutput&) = delete;
    ~CPcmOutput();

    // FALSE when there is no device or it cannot take the clip's channels and rate.
    BOOL Open(int channels, int sampleRate);
    // Plays the clip to its end, or until `stop` is requested; FALSE on a device error.
    BOOL Play(const CSoundClip& clip, std::stop_token stop);

private:
    using Deadline = std::chrono::steady_clock::time_point;

    BOOL Write(const CSoundClip& clip, std::stop_token stop, Deadline deadline);
    void WaitUntilPlayed(std::stop_token stop, Deadline deadline);

    _snd_pcm* m_pPcm { nullptr };
};
