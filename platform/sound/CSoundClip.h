#pragma once

#include "platform/core/Types.h"

#include <cstdint>
#include <string>
#include <vector>

// A sound file decoded into memory as interleaved 16-bit samples.
class CSoundClip {
public:
    // Decodes any format the sound library reads; FALSE when the file is missing, not a
    // sound, or holds no samples. Longer sounds are cut after a minute.
    BOOL Load(const std::string& path);

    int Channels() const { return m_nChannels; }
    int SampleRate() const { return m_nSampleRate; }
    long Frames() const;
    const std::vector<std::int16_t>& Samples() const { return m_samples; }

private:
    std::vector<std::int16_t> m_samples;
    int m_nChannels { 0 };
    int m_nSampleRate { 0 };
};
