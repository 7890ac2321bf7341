/*
 * Follows the process's own memory map to see when each sound library is opened: loading a clip
 * brings in libsndfile alone, and only the call to Alsa() brings in libasound.
 */
#include "platform/sound/SoundLibraries.h"
#include "platform/sound/CSoundClip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

bool ProcessHasLoaded(const std::string& library)
{
    std::stringstream maps;
    // Linux lists mapped files here with their paths, so a library opened at run time appears by
    // name.
    maps << std::ifstream("/proc/self/maps").rdbuf();
    return maps.str().find(library) != std::string::npos;
}

// Start-up must not pay for the sound libraries: they are opened by the first sound that needs them.
TEST(SoundLibraries, OpenOnlyWhenTheFirstSoundNeedsThem)
{
    if (ProcessHasLoaded("libsndfile.so"))
        GTEST_SKIP() << "an earlier test in this process loaded a sound; run this test on its own, as CTest does";
    EXPECT_FALSE(ProcessHasLoaded("libasound.so"));

    CSoundClip clip;
    ASSERT_TRUE(clip.Load(GRADIX_SOURCE_DIR "/res/right.wav"));
    EXPECT_TRUE(ProcessHasLoaded("libsndfile.so"));
    // Decoding a file needs no device, so ALSA has to stay out until it is asked for.
    EXPECT_FALSE(ProcessHasLoaded("libasound.so"));

    ASSERT_NE(Alsa(), nullptr);
    EXPECT_TRUE(ProcessHasLoaded("libasound.so"));
    EXPECT_EQ(Sndfile(), Sndfile()) << "opened once";
}

}
