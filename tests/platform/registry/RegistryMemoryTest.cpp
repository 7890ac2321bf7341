// A large registry file saved under a limit on the process's memory, in a child process of its
// own: a save needs about twice the file's size, and one that cannot get it fails cleanly.
#include "platform/registry/Registry.h"

#include "tests/helpers/RegistrySave.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define GRADIX_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRADIX_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kFileSize = 24 * kMegabyte;
// What the process may take besides the memory the save asks for: stacks, the last pieces of
// the allocator's pools, the buffer of one write.
constexpr std::size_t kSlack = 24 * kMegabyte;
constexpr int kSaved = 0;
constexpr int kRefused = 1;
constexpr int kOther = 2;

// Another program's keys, as a registry editor exports them, then ours.
std::string LargeFile()
{
    std::string text = "Windows Registry Editor Version 5.00\n\n";
    for (int key = 0; text.size() < kFileSize; ++key) {
        text += "[HKEY_CURRENT_USER\\Software\\Another\\Program\\Key" + std::to_string(key) + "]\n";
        for (int value = 0; value < 8; ++value)
            text += "\"Value" + std::to_string(value) + "\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f\n";
        text += "\"Count\"=dword:0000002a\n\"Label\"=\"some text\"\n\n";
    }
    return text + "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n\"ScreenSize\"=hex:00,00,60,40\n";
}

// The address space the process already takes, from the kernel's own account.
std::size_t AddressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmSize:") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

// Saves the screen size in a child limited to what it already has and `extra` bytes more.
int SaveInAChildWith(std::size_t extra)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const rlim_t limit = AddressSpaceInUse() + extra;
        const rlimit bound { limit, limit };
        if (::setrlimit(RLIMIT_AS, &bound) != 0)
            ::_exit(kOther);
        const LONG saved = SaveScreenSizeBytes({ 0x00, 0x00, 0x80, 0x40 });
        ::_exit(saved == ERROR_SUCCESS ? kSaved : saved == ERROR_WRITE_FAULT ? kRefused : kOther);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class RegistryMemoryTest : public testing::Test {
protected:
    void SetUp() override
    {
#ifdef GRADIX_UNDER_ASAN
        GTEST_SKIP() << "the sanitizer's shadow memory takes the address space a limit would count";
#endif
        m_registry.Write(m_original);
    }

    // Files beside the registry file but its lock.
    int CountTemporaries() const
    {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_registry.FileDirectory())) {
            const std::string name = entry.path().filename().string();
            count += name != "registry.reg" && name != "registry.reg.~~lock";
        }
        return count;
    }

    std::string Saved() const
    {
        std::string saved = m_original;
        return saved.replace(saved.size() - 12, 11, "00,00,80,40");
    }

    const std::string m_original = LargeFile();
    TemporaryRegistry m_registry;
};

TEST_F(RegistryMemoryTest, ASaveNeedsAboutTwiceTheFilesSize)
{
    ASSERT_EQ(SaveInAChildWith(2 * m_original.size() + kSlack), kSaved);
    EXPECT_TRUE(m_registry.Text() == Saved()) << "the file's bytes are not the original's with the new value";
}

// Whatever step runs out of memory (reading, parsing, writing), the save fails like any other.
TEST_F(RegistryMemoryTest, ASaveWithoutMemoryEnoughFailsAndChangesNothing)
{
    for (const double share : { 0.9, 1.1, 1.3 }) {
        testing::internal::CaptureStderr();
        const int outcome = SaveInAChildWith(static_cast<std::size_t>(share * static_cast<double>(m_original.size())));
        const std::string notice = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(outcome == kSaved || outcome == kRefused) << share << ": ended with " << outcome;
        if (outcome == kRefused) {
            EXPECT_NE(notice.find("not memory enough"), std::string::npos) << share << ": " << notice;
            EXPECT_TRUE(m_registry.Text() == m_original) << share << ": the file changed";
        } else {
            EXPECT_TRUE(m_registry.Text() == Saved()) << share << ": the file is not as saved";
            m_registry.Write(m_original);
        }
        EXPECT_EQ(CountTemporaries(), 0) << share;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveInAChildWith(m_original.size() / 2), kRefused);
    testing::internal::GetCapturedStderr();
}

} // namespace
