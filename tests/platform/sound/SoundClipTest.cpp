/*
 * Checks the program's sound files in two ways, first from the raw WAVE header bytes and then
 * through CSoundClip, so a format that the loader alone would accept still fails here.
 */
#include "platform/sound/CSoundClip.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

constexpr double kMaxSeconds = 0.4;
constexpr int kHeaderBytes = 36;

// Joins two bytes low byte first, as RIFF stores numbers. The casts to unsigned keep a byte of
// 0x80 or more from spreading its sign over the high byte.
std::uint16_t Word(const std::array<char, kHeaderBytes>& bytes, int at)
{
    return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

class SoundClipTest : public testing::TestWithParam<std::string> {
protected:
    std::string Path() const { return GRADIX_SOURCE_DIR "/res/" + GetParam(); }
};

TEST_P(SoundClipTest, ProgramSoundIsShortMono16BitPcmWave)
{
    // Zero-filled, so a missing or short file fails the comparisons below instead of comparing
    // garbage.
    std::array<char, kHeaderBytes> header {};
    std::ifstream(Path(), std::ios::binary).read(header.data(), header.size());
    EXPECT_EQ(std::string(header.data(), 4), "RIFF");
    EXPECT_EQ(std::string(header.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(Word(header, 20), 1) << "PCM";
    EXPECT_EQ(Word(header, 34), 16) << "bits per sample";

    CSoundClip clip;
    ASSERT_TRUE(clip.Load(Path()));
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_TRUE(clip.SampleRate() == 22050 || clip.SampleRate() == 44100);
    EXPECT_GT(clip.Frames(), 0);
    // At 22050 Hz the limit is 8820 frames, at 44100 Hz 17640.
    EXPECT_LT(clip.Frames(), kMaxSeconds * clip.SampleRate());
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundClipTest, testing::Values("right.wav", "wrong.wav", "End.wav"),
    [](const testing::TestParamInfo<std::string>& info) { return info.param.substr(0, info.param.find('.')); });

}
