// A save of a damaged file killed while it keeps the file's copy, at each step of the copy and
// at random moments: the folder then holds the file as it was and one whole copy or none, and
// the next save leaves exactly one whole copy and nothing else of its own.
#include "platform/registry/Registry.h"

#include "platform/files/FileCalls.h"
#include "tests/helpers/RegistrySave.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLargeFile = 4 << 20;
constexpr int kRandomKills = 5;
constexpr int kLongestPauseMs = 40;

// Another program's long value, then a line no registry file may hold.
std::string DamagedFile(std::size_t size)
{
    std::string text = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"Y\"=\"";
    text.append(size, 'x');
    return text + "\"\nnot a value\n";
}

enum class Way { Unnamed, Named };

struct KillRow {
    const char* name;
    Way way;
    FileStep step; // the copy's step the save is killed before
    int occurrence; // which one of that step, counted from 1
};

void PrintTo(const KillRow& row, std::ostream* out) { *out << row.name; }

// A child saving the file, stopped before the row's step until it is killed.
class StoppedSave {
public:
    explicit StoppedSave(const KillRow& row)
    {
        int stopped[2] {};
        if (::pipe(stopped) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            int seen = 0;
            SetFileFault([&](FileStep step) {
                if (step == row.step && ++seen == row.occurrence) {
                    static_cast<void>(::write(stopped[1], "s", 1));
                    ::pause();
                }
                return row.way == Way::Named && step == FileStep::CreateUnnamed ? EOPNOTSUPP : 0;
            });
            SaveScreenSizeBytes({ 1 });
            ::_exit(0);
        }
        char answer = 0;
        m_bStopped = m_child > 0 && ::read(stopped[0], &answer, 1) == 1;
        ::close(stopped[0]);
        ::close(stopped[1]);
    }
    ~StoppedSave() { Kill(); }
    StoppedSave(const StoppedSave&) = delete;
    StoppedSave& operator=(const StoppedSave&) = delete;

    bool IsStopped() const { return m_bStopped; }
    void Kill()
    {
        if (m_child <= 0)
            return;
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
        m_child = -1;
    }

private:
    pid_t m_child { -1 };
    bool m_bStopped { false };
};

class RegistryCopyKillTest : public testing::TestWithParam<KillRow> {
protected:
    void SetUp() override { m_registry.Write(m_damaged); }

    std::vector<fs::path> Copies() const
    {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(m_registry.FileDirectory())) {
            if (entry.path().filename().string().starts_with("registry.reg.bad-"))
                copies.push_back(entry.path());
        }
        return copies;
    }

    std::vector<std::string> Temporaries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_registry.FileDirectory())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("registry.reg.~~") && name != "registry.reg.~~lock")
                names.push_back(name);
        }
        return names;
    }

    // The file as it was, and the copy whole or not there.
    void ExpectTheFileAndAWholeCopyOrNone(const std::string& when) const
    {
        EXPECT_TRUE(m_registry.Text() == m_damaged) << when << ": the file changed";
        const std::vector<fs::path> copies = Copies();
        ASSERT_LE(copies.size(), 1u) << when;
        if (!copies.empty()) {
            EXPECT_EQ(fs::file_size(copies.front()), m_damaged.size()) << when << ": a cut-short copy";
        }
    }

    // The next save mends the file and leaves one whole copy and no temporary.
    void ExpectTheNextSaveToLeaveOneWholeCopy()
    {
        testing::internal::CaptureStderr();
        ASSERT_EQ(SaveScreenSizeBytes({ 2 }), ERROR_SUCCESS);
        testing::internal::GetCapturedStderr();
        const std::vector<fs::path> copies = Copies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(TemporaryRegistry::ReadText(copies.front()) == m_damaged);
        EXPECT_EQ(Temporaries(), std::vector<std::string>());
    }

    const std::string m_damaged = DamagedFile(kLargeFile);
    TemporaryRegistry m_registry;
};

TEST_P(RegistryCopyKillTest, LeavesTheFileAndAWholeCopyOrNone)
{
    testing::internal::CaptureStderr();
    StoppedSave save(GetParam());
    ASSERT_TRUE(save.IsStopped());
    save.Kill();
    testing::internal::GetCapturedStderr();

    ExpectTheFileAndAWholeCopyOrNone("after the kill");
    if (GetParam().way == Way::Unnamed) {
        EXPECT_EQ(Temporaries(), std::vector<std::string>()) << "an unnamed copy left a name";
    }
    ExpectTheNextSaveToLeaveOneWholeCopy();
}

// The copy is written in pieces of a megabyte: the third write is in the middle of it.
INSTANTIATE_TEST_SUITE_P(EachStepOfTheCopy, RegistryCopyKillTest,
    testing::Values(KillRow { "UnnamedBeforeItIsWritten", Way::Unnamed, FileStep::Write, 1 },
        KillRow { "UnnamedHalfWritten", Way::Unnamed, FileStep::Write, 3 },
        KillRow { "UnnamedBeforeItsFlush", Way::Unnamed, FileStep::Sync, 1 },
        KillRow { "UnnamedBeforeItIsNamed", Way::Unnamed, FileStep::Link, 1 },
        KillRow { "UnnamedOnceNamed", Way::Unnamed, FileStep::Close, 1 },
        KillRow { "NamedHalfWritten", Way::Named, FileStep::Write, 3 },
        KillRow { "NamedBeforeItsFlush", Way::Named, FileStep::Sync, 1 },
        KillRow { "NamedBeforeItIsNamed", Way::Named, FileStep::RenameNoReplace, 1 },
        KillRow { "NamedOnceNamed", Way::Named, FileStep::Close, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

// As a user's Ctrl+C or a crash would: at moments nobody chose.
TEST_F(RegistryCopyKillTest, KillsAtRandomMomentsLeaveTheFileAndAWholeCopyOrNone)
{
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pause(0, kLongestPauseMs);
    for (int kill = 0; kill < kRandomKills; ++kill) {
        for (const fs::path& copy : Copies())
            fs::remove(copy);
        const pid_t child = ::fork();
        if (child == 0) {
            SaveScreenSizeBytes({ 1 });
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        if (m_registry.Text() == m_damaged) {
            ExpectTheFileAndAWholeCopyOrNone("kill " + std::to_string(kill));
        } else {
            // The save was done before the kill: the file is damaged again for the next.
            m_registry.Write(m_damaged);
        }
    }
    ExpectTheNextSaveToLeaveOneWholeCopy();
}

} // namespace
