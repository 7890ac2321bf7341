/*
 * Decodes a sound file into one vector of interleaved samples, using libsndfile calls bound at run
 * time. Load checks the header's channel count and rate, then ReadSamples pulls frames in chunks
 * until the file ends or the length cap is reached.
 */
#include "platform/sound/CSoundClip.h"

#include "platform/sound/SoundLibraries.h"

#include <algorithm>

namespace {

constexpr int kMaxChannels = 8;
constexpr int kMaxSeconds = 60;
constexpr sf_count_t kChunkFrames = 4096;

// The header's frame count is not trusted: a corrupt file could claim any length.
std::vector<std::int16_t> ReadSamples(const SndfileCalls& sndfile, SNDFILE* file, int channels, sf_count_t maxFrames)
{
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    sf_count_t total = 0;
    while (total < maxFrames) {
        const sf_count_t read = sndfile.readShortFrames(file, chunk.data(), std::min(kChunkFrames, maxFrames - total));
        if (read <= 0)
            break;
        // The library counts frames, the vector counts samples: 4096 stereo frames append 8192
        // values.
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + read * channels);
        total += read;
    }
    return samples;
}

}

BOOL CSoundClip::Load(const std::string& path)
{
    const SndfileCalls* sndfile = Sndfile();
    if (!sndfile)
        return FALSE;
    SF_INFO info {};
    SNDFILE* file = sndfile->open(path.c_str(), SFM_READ, &info);
    if (!file)
        return FALSE;
    const bool usable = info.channels >= 1 && info.channels <= kMaxChannels && info.samplerate > 0;
    if (usable) {
        // The cap is in frames, whatever the channel count: 44100 Hz allows 2646000.
        m_samples = ReadSamples(*sndfile, file, info.channels, sf_count_t(info.samplerate) * kMaxSeconds);
        m_nChannels = info.channels;
        m_nSampleRate = info.samplerate;
    }
    sndfile->close(file);
    return usable && !m_samples.empty() ? TRUE : FALSE;
}

// The channel count is zero until a usable file has been loaded, and dividing by it must be
// avoided.
long CSoundClip::Frames() const { return m_nChannels > 0 ? static_cast<long>(m_samples.size()) / m_nChannels : 0; }
