/*
 * Starts a separate writer program on a registry file and then judges what it left there, both
 * through the registry calls and from the file's raw text. One test runs two writers at once and
 * expects the last record of both to survive; the other kills a writer again and again at random
 * moments. A record is one number repeated across several values, so a file that mixes two saves
 * shows up as numbers that disagree.
 */
#include "platform/registry/Registry.h"

#include "platform/registry/RegistryFile.h"
#include "tests/helpers/RunPaths.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

namespace {

constexpr const char* kSettingsKey = "Software\\Orlenby\\Gradix";
// Value A holds one copy of the number, B two and C three, so a whole record has sizes of 4, 8 and
// 12 bytes.
constexpr int kValuesPerRecord = 3;
constexpr int kBytesPerNumber = 4;
constexpr int kProcessTimeoutMs = 60000;

// Runs tests/helpers/registry_writer.
class Writer {
public:
    Writer(const std::string& file, const char* prefix, int saves)
    {
        // Starting does not block, and a program that cannot be started shows only when a later
        // wait returns false.
        m_process.start(QStringLiteral(GRADIX_TEST_HELPER_DIR "/registry_writer"),
            { QString::fromStdString(file), prefix, QString::number(saves) });
    }

    ~Writer()
    {
        // An assertion that leaves the test early still ends the process here, before QProcess is
        // destroyed.
        m_process.kill();
        m_process.waitForFinished(kProcessTimeoutMs);
    }

    // The writer's first output is taken as word that its first save is complete.
    bool WaitForFirstSave() { return m_process.waitForReadyRead(kProcessTimeoutMs); }
    std::string Errors() { return m_process.readAllStandardError().toStdString(); }
    bool Succeeds()
    {
        // The exit code means something only after a normal exit, so the status is checked before
        // it.
        return m_process.waitForFinished(kProcessTimeoutMs) && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == 0;
    }
    void Kill()
    {
        m_process.kill();
        // The file must not be read until the process is gone, or a save could still be changing
        // it.
        m_process.waitForFinished(kProcessTimeoutMs);
    }

private:
    QProcess m_process;
};

std::uint32_t NumberAt(const BYTE* bytes)
{
    // Lowest byte first: 2c 01 00 00 is 0x2c + 1 * 256 = 300. The top byte is widened before its
    // shift because 0x80 << 24 does not fit a signed int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The number of the writer's stored record when all its values belong to the same record.
std::optional<std::uint32_t> StoredRecord(const char* prefix)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<std::uint32_t> number;
    bool whole = true;
    for (int value = 0; value < kValuesPerRecord; ++value) {
        const std::string name = prefix + std::string(1, static_cast<char>('A' + value));
        BYTE data[kValuesPerRecord * kBytesPerNumber] {};
        DWORD size = sizeof data;
        // After the first failure no further value is queried; the loop runs on over zeroed data
        // and the result stays false.
        whole = whole && RegQueryValueEx(key, name.c_str(), nullptr, data, &size) == ERROR_SUCCESS
            && size == static_cast<DWORD>((value + 1) * kBytesPerNumber);
        // The first value sets the number the others must repeat: A = 7, B = 7 7 and C = 7 7 8 is
        // not whole.
        const std::uint32_t expected = number.value_or(NumberAt(data));
        for (int copy = 0; copy <= value; ++copy)
            whole = whole && NumberAt(data + copy * kBytesPerNumber) == expected;
        number = expected;
    }
    RegCloseKey(key);
    return whole ? number : std::nullopt;
}

class RegistryProcessTest : public testing::Test {
protected:
    void ExpectWholeFile() const
    {
        const std::string text = m_registry.Text();
        EXPECT_TRUE(text.starts_with("Windows Registry Editor Version 5.00\n"));
        EXPECT_TRUE(RegistryFile::Parse(text).Problems().empty()) << text;
    }

    TemporaryRegistry m_registry;
};

// Writers of one file, each checking after every save that its record is in the file.
struct WritersRow {
    const char* name;
    std::string fileName;
    // Also the number expected in the last record: 40 saves must leave 40.
    int saves;
};

void PrintTo(const WritersRow& row, std::ostream* out) { *out << row.name; }

class RegistryWritersTest : public RegistryProcessTest, public testing::WithParamInterface<WritersRow> { };

TEST_P(RegistryWritersTest, WritersSavingAtOnceLoseNoValue)
{
    const std::string file = (m_registry.FileDirectory() / GetParam().fileName).string();
    SetRegistryFilePath(file);
    // Both processes start before either is waited for, so their saves can overlap.
    Writer first(file, "First", GetParam().saves);
    Writer second(file, "Second", GetParam().saves);

    EXPECT_TRUE(first.Succeeds()) << first.Errors();
    EXPECT_TRUE(second.Succeeds()) << second.Errors();

    const std::string text = TemporaryRegistry::ReadText(file);
    EXPECT_TRUE(RegistryFile::Parse(text).Problems().empty()) << text;
    // Both prefixes live in one key, so a writer that put back a stale copy of it would undo the
    // other's record.
    EXPECT_EQ(StoredRecord("First"), std::optional<std::uint32_t>(GetParam().saves));
    EXPECT_EQ(StoredRecord("Second"), std::optional<std::uint32_t>(GetParam().saves));
}

// The second name is its own lock's as it once was: the file's name cut to 223 characters, then ".lock".
INSTANTIATE_TEST_SUITE_P(Names, RegistryWritersTest,
    testing::Values(WritersRow { "UsualName", "registry.reg", 40 },
        WritersRow { "NamedAsItsLockWas", std::string(223, 'L') + ".lock", 20 }),
    [](const auto& info) { return std::string(info.param.name); });

// After each kill the file is whole and holds the record of the last save that completed,
// or of the one under way; no later kill ever takes the file back to an older record.
TEST_F(RegistryProcessTest, AKilledWriterLeavesTheOldRecordOrTheNew)
{
    constexpr int kKills = 30;
    constexpr int kLongestPauseUs = 5000;
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pause(0, kLongestPauseUs);
    std::uint32_t last = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        // Zero saves still has to produce a first save; the writer is then ended by the kill.
        Writer writer(m_registry.FilePath(), "Killed", 0);
        ASSERT_TRUE(writer.WaitForFirstSave());
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        writer.Kill();

        ExpectWholeFile();
        const std::optional<std::uint32_t> stored = StoredRecord("Killed");
        ASSERT_TRUE(stored.has_value()) << "after kill " << kill;
        // Strictly greater, because a save was completed before the kill: after 12 the file must
        // hold 13 or more.
        EXPECT_GT(*stored, last) << "after kill " << kill;
        last = *stored;
    }

    HKEY key = nullptr;
    // One ordinary save follows the kills, after which no temporary of a killed writer may remain;
    // the lock file may.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key), ERROR_SUCCESS);
    RegSetValueEx(key, "After", REG_BINARY, nullptr, 0);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    for (const auto& item : std::filesystem::directory_iterator(m_registry.FileDirectory())) {
        const std::string name = item.path().filename().string();
        EXPECT_TRUE(name == "registry.reg" || name == "registry.reg.~~lock") << "left behind: " << name;
    }
}

} // namespace
