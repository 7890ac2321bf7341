#include "platform/sound/CPcmOutput.h"

#include "platform/sound/CSoundClip.h"

#include "platform/sound/SoundLibraries.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace {

constexpr unsigned kLatencyMicroseconds = 100000;
constexpr int kWaitMilliseconds = 20;
constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr auto kStallMargin = std::chrono::milliseconds(500);

// ALSA reports every failed open on stderr; a missing sound card is not worth a message.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) { }

void SilenceAlsa(const AlsaCalls& alsa)
{
    static std::once_flag once;
    std::call_once(once, [&alsa] { alsa.setErrorHandler(IgnoreAlsaError); });
}

}

CPcmOutput::~CPcmOutput()
{
    if (!m_pPcm)
        return;
    Alsa()->drop(m_pPcm);
    Alsa()->close(m_pPcm);
}

BOOL CPcmOutput::Open(int channels, int sampleRate)
{
    const AlsaCalls* alsa = Alsa();
    if (!alsa)
        return FALSE;
    SilenceAlsa(*alsa);
    if (alsa->open(&m_pPcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        m_pPcm = nullptr;
        return FALSE;
    }
    const int allowResampling = 1;
    return alsa->setParams(m_pPcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(channels),
               unsigned(sampleRate), allowResampling, kLatencyMicroseconds)
            == 0
        ? TRUE
        : FALSE;
}

// Gives up at a deadline a little past the clip's own length, should the device stall.
BOOL CPcmOutput::Play(const CSoundClip& clip, std::stop_token stop)
{
    if (!m_pPcm)
        return FALSE;
    const auto length = std::chrono::milliseconds(clip.Frames() * 1000 / clip.SampleRate());
    const Deadline deadline = std::chrono::steady_clock::now() + length + kStallMargin;
    if (!Write(clip, stop, deadline))
        return FALSE;
    // A clip shorter than the device's buffer never reaches the automatic start.
    if (Alsa()->state(m_pPcm) == SND_PCM_STATE_PREPARED)
        Alsa()->start(m_pPcm);
    WaitUntilPlayed(stop, deadline);
    return TRUE;
}

// Feeds the device whenever it has room; an underrun is recovered and writing goes on.
BOOL CPcmOutput::Write(const CSoundClip& clip, std::stop_token stop, Deadline deadline)
{
    const std::int16_t* next = clip.Samples().data();
    snd_pcm_uframes_t remaining = snd_pcm_uframes_t(clip.Frames());
    while (remaining > 0 && !stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
        const snd_pcm_sframes_t written = Alsa()->write(m_pPcm, next, remaining);
        if (written == -EAGAIN) {
            Alsa()->wait(m_pPcm, kWaitMilliseconds);
            continue;
        }
        if (written < 0) {
            if (Alsa()->recover(m_pPcm, int(written), 1) < 0)
                return FALSE;
            continue;
        }
        next += written * clip.Channels();
        remaining -= snd_pcm_uframes_t(written);
    }
    return TRUE;
}

// Waits for the device to play out what it still holds.
void CPcmOutput::WaitUntilPlayed(std::stop_token stop, Deadline deadline)
{
    snd_pcm_sframes_t delay = 0;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
        if (Alsa()->delay(m_pPcm, &delay) < 0 || delay <= 0)
            return;
        std::this_thread::sleep_for(kPollInterval);
    }
}
