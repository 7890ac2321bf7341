// The sound files' decoding: a corrupt or hostile file (chiefly WAV, but whatever the sound
// library recognises) loads as a clip that agrees with itself, or not at all; never a fault,
// never more than a minute of samples.
#include "platform/sound/CSoundClip.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

constexpr int kMaxChannels = 8;
constexpr long kMaxSeconds = 60;

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchDirectory s_directory;
    const std::string path
        = s_directory.Write("sound.wav", std::string_view(reinterpret_cast<const char*>(data), size));
    CSoundClip clip;
    if (!clip.Load(path))
        return 0;
    FUZZ_CHECK(clip.Channels() >= 1 && clip.Channels() <= kMaxChannels);
    FUZZ_CHECK(clip.SampleRate() > 0);
    FUZZ_CHECK(clip.Frames() > 0);
    FUZZ_CHECK(clip.Samples().size() == static_cast<std::size_t>(clip.Frames()) * clip.Channels());
    FUZZ_CHECK(clip.Frames() <= kMaxSeconds * clip.SampleRate());
    return 0;
}
