/*
 * Checks PlaySound in three settings: with a log path set, where a request becomes a line of text;
 * with files that are missing or broken, where it must return false; and with playback through
 * ALSA. SoundTest gives each test a fresh temporary directory for logs and made-up sound files.
 * The log path is kept outside the fixture, so it is reset after each test.
 */
#include "platform/sound/Sound.h"
#include "tests/TempDirectory.h"
#include "tests/helpers/SoundLogPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kSoundDir = GRADIX_SOURCE_DIR "/res/";

class SoundTest : public testing::Test {
protected:
    // Without this, the next test would inherit a log path inside a directory that belonged to the
    // previous one.
    void TearDown() override { SetSoundLogPath(""); }

    std::string PathOf(const std::string& name) const { return m_directory.File(name); }

    // A file that cannot be opened reads as an empty string, just like an empty file.
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the caller goes on.
    static void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    TempDirectory m_directory;
};

struct LogCase {
    std::string name;
    std::string path;
    UINT flags;
    std::string line;
};

void PrintTo(const LogCase& row, std::ostream* out) { *out << row.name; }

class SoundLogTest : public SoundTest, public testing::WithParamInterface<LogCase> { };

TEST_P(SoundLogTest, LogsFileNameAndFlagsInsteadOfPlaying)
{
    const LogCase& row = GetParam();
    const std::string log = PathOf("sounds.log");
    SetSoundLogPath(log);
    // Success is expected even for "/missing/dir/x.wav": while requests are logged, the sound file
    // itself does not have to exist.
    EXPECT_TRUE(PlaySound(row.path, row.flags));
    EXPECT_EQ(ReadFile(log), row.line + "\n");
}

// A line holds the name without its directories, a space and the flags in hex. SND_FILENAME is
// 0x20000 and SND_ASYNC is 0x1, so both together give "wrong.wav 0x20001".
INSTANTIATE_TEST_SUITE_P(Requests, SoundLogTest,
    testing::Values(LogCase { "SynchronousFile", "/opt/gradix/right.wav", SND_FILENAME, "right.wav 0x20000" },
        LogCase { "Asynchronous", "/opt/gradix/End.wav", SND_ASYNC, "End.wav 0x1" },
        LogCase { "BothFlags", "wrong.wav", SND_FILENAME | SND_ASYNC, "wrong.wav 0x20001" },
        LogCase { "NoFlags", "/missing/dir/x.wav", SND_SYNC, "x.wav 0x0" }),
    [](const testing::TestParamInfo<LogCase>& info) { return info.param.name; });

// An earlier run's log is replaced, as a trace is, and this run's requests follow one a line.
TEST_F(SoundTest, LogReplacesAnEarlierRunsAndAppendsOneLinePerRequest)
{
    const std::string log = PathOf("sounds.log");
    WriteFile(log, "earlier 0x1\n");
    SetSoundLogPath(log);
    // Read before any request is made, so it is setting the path, not the first PlaySound, that
    // must discard the old text.
    EXPECT_EQ(ReadFile(log), "");
    PlaySound("/a/right.wav", SND_FILENAME);
    PlaySound("/a/End.wav", SND_ASYNC);
    EXPECT_EQ(ReadFile(log), "right.wav 0x20000\nEnd.wav 0x1\n");
}

TEST_F(SoundTest, UnwritableLogFails)
{
    // The parent directories do not exist, so the log cannot be created, and the request must
    // report that instead of succeeding unrecorded.
    SetSoundLogPath(PathOf("no/such/dir/sounds.log"));
    EXPECT_FALSE(PlaySound("right.wav", SND_FILENAME));
}

struct UnplayableCase {
    std::string name;
    std::string fileName;
    // Null means that no file is written at all, while "" creates a file of zero bytes; the two
    // are separate cases.
    const char* contents;
    UINT flags;
};

void PrintTo(const UnplayableCase& row, std::ostream* out) { *out << row.name; }

class SoundUnplayableTest : public SoundTest, public testing::WithParamInterface<UnplayableCase> { };

TEST_P(SoundUnplayableTest, IsSilentAndFails)
{
    const UnplayableCase& row = GetParam();
    if (row.contents)
        WriteFile(PathOf(row.fileName), row.contents);
    EXPECT_FALSE(PlaySound(PathOf(row.fileName), row.flags));
}

// "RIFFxxxxWAVEjunk" carries the RIFF and WAVE marks where a WAV file has them but no format or
// data chunk after them, so a look at those marks alone would accept it. "not a sound at all"
// lacks even the marks.
INSTANTIATE_TEST_SUITE_P(Files, SoundUnplayableTest,
    testing::Values(UnplayableCase { "MissingSynchronous", "right.wav", nullptr, SND_FILENAME },
        UnplayableCase { "MissingAsynchronous", "End.wav", nullptr, SND_ASYNC },
        UnplayableCase { "CorruptSynchronous", "wrong.wav", "RIFFxxxxWAVEjunk", SND_FILENAME },
        UnplayableCase { "CorruptAsynchronous", "End.wav", "not a sound at all", SND_ASYNC },
        UnplayableCase { "Empty", "right.wav", "", SND_FILENAME }, UnplayableCase { "Directory", "", nullptr, 0 }),
    [](const testing::TestParamInfo<UnplayableCase>& info) { return info.param.name; });

// ALSA's null device accepts sound like a card would, so the playing paths run on any machine.
TEST_F(SoundTest, PlaysOnADevice)
{
    const std::string config = PathOf("asound.conf");
    WriteFile(config, "pcm.!default { type null }\n");
    const char* previous = std::getenv("ALSA_CONFIG_PATH");
    // Copied before setenv runs, because changing the environment may invalidate the pointer that
    // getenv returned. Afterwards that pointer is only tested for null.
    const std::string kept = previous ? previous : "";
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);

    // The order mixes the modes on purpose: an asynchronous request follows another, and a
    // synchronous one follows an asynchronous one, so a call must succeed even if an earlier sound
    // may still be playing.
    EXPECT_TRUE(PlaySound(kSoundDir + "right.wav", SND_FILENAME));
    EXPECT_TRUE(PlaySound(kSoundDir + "End.wav", SND_ASYNC));
    EXPECT_TRUE(PlaySound(kSoundDir + "End.wav", SND_ASYNC));
    EXPECT_TRUE(PlaySound(kSoundDir + "wrong.wav", SND_FILENAME));
    EXPECT_TRUE(PlaySound(kSoundDir + "End.wav", SND_ASYNC));

    // Restores the variable for later tests in this process. One that was unset is removed again,
    // since setting it to an empty value is not the same.
    if (previous)
        setenv("ALSA_CONFIG_PATH", kept.c_str(), 1);
    else
        unsetenv("ALSA_CONFIG_PATH");
}

// The machine's own device may be missing: then both calls fail alike, silently.
TEST_F(SoundTest, RealDeviceAnswersAlikeForBothModes)
{
    const BOOL synchronous = PlaySound(kSoundDir + "right.wav", SND_FILENAME);
    const BOOL asynchronous = PlaySound(kSoundDir + "End.wav", SND_ASYNC);
    // Compares the two results with each other and not with TRUE, so the test holds with and
    // without a sound device.
    EXPECT_EQ(synchronous, asynchronous);
}

}
