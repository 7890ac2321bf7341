/*
 * Runs the registry calls inside the test process against a temporary file and checks their return
 * codes, the values read back and the exact text on disk. Save and Load each open and close a key
 * of their own, so a value handed from one to the other has passed through the file. Closing a
 * created key is the step that writes, which is why several tests look at the file or disturb its
 * folder between setting a value and closing. Others start from a file written by hand, to see
 * what a save keeps, copies or leaves untouched.
 */
#include "platform/registry/Registry.h"

#include "platform/registry/RegistryFile.h"
#include "tests/helpers/FailingFileCall.h"
#include "tests/helpers/RegistrySave.h"
#include "tests/helpers/RunPaths.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kSettingsKey = "Software\\Orlenby\\Gradix";
// Compared byte for byte, so the header, the blank line after it, the lower-case hex and the blank
// line closing the section are all part of what is expected.
constexpr const char* kGradixFile = "Windows Registry Editor Version 5.00\n"
                                    "\n"
                                    "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
                                    "\"ScreenSize\"=hex:cd,cc,6c,40\n"
                                    "\n";

// The cast wraps at 256, so the data covers high and low bytes: Bytes(3, 5) is 5, 18, 31, while
// element 12 of Bytes(100, 100) is 100 + 156 = 256, stored as 0.
std::vector<BYTE> Bytes(int count, int seed)
{
    std::vector<BYTE> data;
    for (int i = 0; i < count; ++i)
        data.push_back(static_cast<BYTE>(seed + i * 13));
    return data;
}

LONG SetValue(HKEY key, const std::string& name, const std::vector<BYTE>& data)
{
    // An empty vector may pass a null pointer here, with size 0; that has to store an empty value.
    return RegSetValueEx(key, name.c_str(), REG_BINARY, data.data(), static_cast<DWORD>(data.size()));
}

// Saves the values through one created key, as the settings store does.
LONG Save(const std::vector<std::pair<std::string, std::vector<BYTE>>>& values)
{
    HKEY key = nullptr;
    const LONG created = RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key);
    if (created != ERROR_SUCCESS)
        return created;
    // The results of the single sets are dropped. What callers assert on is the close, which
    // reports whether the file was written.
    for (const auto& [name, data] : values)
        SetValue(key, name, data);
    return RegCloseKey(key);
}

// The value as stored, or nothing when the key or the value is missing.
std::optional<std::vector<BYTE>> Load(const std::string& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return std::nullopt;
    // Larger than the longest value used here, 1000 bytes. A value over 4096 bytes would fail the
    // query and look as if it were missing.
    std::vector<BYTE> data(4096);
    DWORD size = static_cast<DWORD>(data.size());
    DWORD type = 0;
    const LONG result = RegQueryValueEx(key, name.c_str(), &type, data.data(), &size);
    // Closed before the result is looked at, so the handle is released on both paths.
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    EXPECT_EQ(type, REG_BINARY);
    // Cut to the stored size, so an empty value comes back as an empty vector, distinct from the
    // nothing of a missing one.
    data.resize(size);
    return data;
}

class RegistryTest : public testing::Test {
protected:
    TemporaryRegistry m_registry;
};

TEST_F(RegistryTest, OpeningFailsWhenTheFileOrTheKeyIsMissing)
{
    // Starts as something other than null, so the check below proves that the failed call cleared
    // it.
    HKEY key = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);

    // The parent key is there but the wanted one is not; a matching beginning of the path must not
    // count as the key.
    m_registry.Write("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Orlenby]\n");
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key), ERROR_FILE_NOT_FOUND);
    // A failed open must leave no lock file behind.
    EXPECT_FALSE(std::filesystem::exists(m_registry.FilePath() + ".~~lock"));
}

TEST_F(RegistryTest, ClosingACreatedKeyWritesTheFile)
{
    ASSERT_EQ(Save({ { "ScreenSize", { 0xcd, 0xcc, 0x6c, 0x40 } } }), ERROR_SUCCESS);

    EXPECT_EQ(m_registry.Text(), kGradixFile);
}

TEST_F(RegistryTest, CreatingAnEmptyKeyWritesItsSection)
{
    // No value is set, so the created key alone has to be enough to make the close write.
    ASSERT_EQ(Save({}), ERROR_SUCCESS);

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryTest, ManyValuesOfEverySizeComeBackExactly)
{
    std::vector<std::pair<std::string, std::vector<BYTE>>> values;
    for (int count : { 0, 1, 4, 8, 100, 1000 })
        values.emplace_back("Size" + std::to_string(count), Bytes(count, count));
    // Lengths run from 0 to 8 and start again, so Value9 is empty and Value10 is the single byte
    // 10.
    for (int i = 0; i < 50; ++i)
        values.emplace_back("Value" + std::to_string(i), Bytes(i % 9, i));
    ASSERT_EQ(Save(values), ERROR_SUCCESS);

    // Reading starts after the one save of all values, so a value that displaced another would be
    // noticed.
    for (const auto& [name, data] : values)
        EXPECT_EQ(Load(name), data) << name;
}

TEST_F(RegistryTest, AQueryReportsTheSizeOfTheValue)
{
    ASSERT_EQ(Save({ { "Eight", Bytes(8, 1) } }), ERROR_SUCCESS);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);

    BYTE small[4] {};
    DWORD size = sizeof small;
    // A buffer that is too small fails but still reports the 8 bytes needed, so a caller can
    // allocate and ask again.
    EXPECT_EQ(RegQueryValueEx(key, "Eight", nullptr, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 8u);

    BYTE large[16] {};
    // The size goes in as the buffer's capacity and comes out as the value's length, so it has to
    // be set again before another query.
    size = sizeof large;
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueEx(key, "Eight", &type, large, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(std::vector<BYTE>(large, large + 8), Bytes(8, 1));

    size = sizeof large;
    EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, large, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryTest, AValueSetIsSeenThroughItsKeyBeforeItIsClosed)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key), ERROR_SUCCESS);
    SetValue(key, "Pending", Bytes(3, 5));

    BYTE data[3] {};
    DWORD size = sizeof data;
    EXPECT_EQ(RegQueryValueEx(key, "Pending", nullptr, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(std::vector<BYTE>(data, data + 3), Bytes(3, 5));
    // Has to be checked before the close: until then the value exists only behind the open key.
    EXPECT_FALSE(std::filesystem::exists(m_registry.FilePath()));

    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(Load("Pending"), Bytes(3, 5));
}

TEST_F(RegistryTest, SavingKeepsEverythingElseInTheFile)
{
    // A text and a dword value, kinds that SetValue never writes, must survive a save character
    // for character.
    const std::string others = "[HKEY_CURRENT_USER\\Software\\Other]\n"
                               "\"Text\"=\"kept\"\n"
                               "\"Count\"=dword:00000007\n"
                               "\n";
    m_registry.Write(std::string("Windows Registry Editor Version 5.00\n\n") + others
        + "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n\"Old\"=hex:01\n\n");

    ASSERT_EQ(Save({ { "New", { 2 } } }), ERROR_SUCCESS);

    // The new value joins the end of its own section, ahead of the closing blank line.
    EXPECT_EQ(m_registry.Text(),
        std::string("Windows Registry Editor Version 5.00\n\n") + others
            + "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n\"Old\"=hex:01\n\"New\"=hex:02\n\n");
}

TEST_F(RegistryTest, ADamagedFileIsReportedReadAsFarAsPossibleAndCopiedBeforeItIsWritten)
{
    const std::string damaged = "Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
                                "\"Good\"=hex:01,02\n"
                                "\"Broken\"=hex:zz\n"
                                "\"Also\"=hex:03\n";
    m_registry.Write(damaged);

    // One capture spans both loads, so a warning repeated by the second load would be caught.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load("Good"), std::vector<BYTE>({ 1, 2 }));
    EXPECT_EQ(Load("Also"), std::vector<BYTE>({ 3 }));
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find(m_registry.FilePath()), std::string::npos) << warning;
    EXPECT_NE(warning.find("line 5"), std::string::npos) << warning;
    // The first line break being the last character means there is exactly one line.
    EXPECT_EQ(warning.find('\n'), warning.size() - 1) << "one warning, once: " << warning;

    testing::internal::CaptureStderr();
    ASSERT_EQ(Save({ { "New", { 4 } } }), ERROR_SUCCESS);
    const std::string notice = testing::internal::GetCapturedStderr();

    std::vector<std::filesystem::path> copies;
    // Only the beginning of the copy's name is fixed, so the folder is searched for it.
    for (const auto& item : std::filesystem::directory_iterator(m_registry.FileDirectory())) {
        if (item.path().filename().string().starts_with("registry.reg.bad"))
            copies.push_back(item.path());
    }
    ASSERT_EQ(copies.size(), 1u);
    // The copy must still hold the broken line, because the saved file no longer does.
    EXPECT_EQ(TemporaryRegistry::ReadText(copies.front()), damaged);
    EXPECT_NE(notice.find(copies.front().string()), std::string::npos) << notice;
    EXPECT_TRUE(RegistryFile::Parse(m_registry.Text()).Problems().empty());
    EXPECT_EQ(Load("Good"), std::vector<BYTE>({ 1, 2 }));
    EXPECT_EQ(Load("Also"), std::vector<BYTE>({ 3 }));
    EXPECT_EQ(Load("New"), std::vector<BYTE>({ 4 }));
}

// A name too long for a suffix is cut before it, so a file may be named exactly as one of its
// own temporaries would be. It is still the file: saved in place, never removed as stale.
TEST_F(RegistryTest, AFileNamedLikeItsOwnTemporaryIsSavedAndKeepsItsMode)
{
    // The suffix has 17 characters, which makes a name of 240, within the usual limit of 255.
    const std::filesystem::path file = m_registry.Directory() / (std::string(223, 'a') + ".~save~ABCDEFGHIJ");
    std::ofstream(file, std::ios::binary) << kGradixFile;
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    SetRegistryFilePath(file.string());

    ASSERT_EQ(Save({ { "ScreenSize", { 0x00, 0x00, 0x80, 0x40 } } }), ERROR_SUCCESS);

    EXPECT_EQ(TemporaryRegistry::ReadText(file),
        "Windows Registry Editor Version 5.00\n"
        "\n"
        "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
        "\"ScreenSize\"=hex:00,00,80,40\n"
        "\n");
    // A save that puts a new file in the old one's place has to carry the mode over.
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0644));
    // A second save gives the removal of stale temporaries another chance to take the file by
    // mistake; the older value must still be there.
    ASSERT_EQ(Save({ { "Again", { 1 } } }), ERROR_SUCCESS);
    EXPECT_EQ(Load("ScreenSize"), std::vector<BYTE>({ 0x00, 0x00, 0x80, 0x40 }));
}

// Confirming the stored value again, as a dialog's OK does, writes nothing at all: the file
// keeps its inode and its bytes, however its line is spelled.
TEST_F(RegistryTest, ASaveOfTheStoredValueWritesNothing)
{
    // The lower-case name, the upper-case HEX and the missing blank line at the end would all
    // change if the file were written out afresh.
    const std::string spelled = "Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
                                "\"screensize\"=HEX:00,00,80,40\n";
    m_registry.Write(spelled);
    struct stat before { };
    ASSERT_EQ(::stat(m_registry.FilePath().c_str(), &before), 0);

    // Created before the save so that its list of steps covers it.
    const FailingFileCall record;
    ASSERT_EQ(SaveScreenSizeBytes({ 0x00, 0x00, 0x80, 0x40 }), ERROR_SUCCESS);

    struct stat after { };
    ASSERT_EQ(::stat(m_registry.FilePath().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(m_registry.Text(), spelled);
    // The inode and the text cannot show a temporary that was made and thrown away, or equal bytes
    // written over the old ones; the steps can.
    for (const FileStep step : { FileStep::CreateUnnamed, FileStep::CreateTemporary, FileStep::Write })
        EXPECT_EQ(std::ranges::count(record.Steps(), step), 0) << FileStepName(step);
}

TEST_F(RegistryTest, CreatingFailsWhereTheFileCannotBeWritten)
{
    // A regular file where the path needs a folder stops the creation even for root, whom
    // permission bits would not stop.
    const std::filesystem::path blocker = m_registry.Directory() / "not-a-directory";
    std::ofstream(blocker) << "a regular file";
    SetRegistryFilePath((blocker / "gradix" / "registry.reg").string());

    HKEY key = reinterpret_cast<HKEY>(1);
    EXPECT_NE(RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key), ERROR_SUCCESS);
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(TemporaryRegistry::ReadText(blocker), "a regular file");
}

TEST_F(RegistryTest, AFailedUpdateLeavesTheFileAsItWas)
{
    m_registry.Write(kGradixFile);
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key), ERROR_SUCCESS);
    SetValue(key, "ScreenSize", { 0, 0, 0x80, 0x40 });
    const std::filesystem::path moved = m_registry.Directory() / "moved";
    // With the key still open, the folder moves away and a regular file takes its name, so the
    // close can neither find the folder nor make it again.
    std::filesystem::rename(m_registry.FileDirectory(), moved);
    std::ofstream(m_registry.FileDirectory()) << "a regular file";

    EXPECT_EQ(RegCloseKey(key), ERROR_WRITE_FAULT);

    // The regular file has to go first, since a folder cannot be renamed onto it.
    std::filesystem::remove(m_registry.FileDirectory());
    std::filesystem::rename(moved, m_registry.FileDirectory());
    EXPECT_EQ(m_registry.Text(), kGradixFile);
}

TEST_F(RegistryTest, BadHandlesAreRefused)
{
    BYTE data[4] {};
    DWORD size = sizeof data;
    EXPECT_EQ(RegQueryValueEx(nullptr, "ScreenSize", nullptr, data, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueEx(nullptr, "ScreenSize", REG_BINARY, data, size), ERROR_INVALID_HANDLE);
    // A predefined root is not a key that values can be set in, yet closing it below succeeds.
    EXPECT_EQ(RegSetValueEx(HKEY_CURRENT_USER, "ScreenSize", REG_BINARY, data, size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
}

} // namespace
