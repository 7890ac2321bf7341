// Files written by real registry editors. tests/platform/registry/data/regedit-utf16.reg is the
// export of Wine's regedit (Debian's wine 8.0): a file in Gradix's own format, with a string, a dword, a
// long value and a key below added, imported with `wine regedit /S` and exported again with
// `wine regedit /E regedit-utf16.reg 'HKEY_CURRENT_USER\Software\Orlenby\Gradix'`: UTF-16LE with
// a byte-order mark and CRLF line ends. regedit4.reg is the older 8-bit export, made by hand
// byte for byte ("REGEDIT4", CRLF); `wine regedit /S` imports it to the same values.
#include "platform/registry/Registry.h"

#include "platform/registry/RegistryFile.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Relative to HKEY_CURRENT_USER, which the calls pass as a separate handle; the section line in
// the file spells the whole path.
constexpr const char* kSettingsKey = "Software\\Orlenby\\Gradix";
constexpr const char* kDataDir = GRADIX_SOURCE_DIR "/tests/platform/registry/data/";

// The ten values of both fixtures.
const std::map<std::string, std::vector<BYTE>> kStored {
    { "ScreenSize", { 0x33, 0x33, 0x73, 0x40 } },
    { "MountainHeight", { 0, 0, 0, 0, 0, 0x4a, 0x93, 0x40 } },
    { "MountainDistance", { 0, 0, 0, 0, 0, 0, 0, 0 } },
    { "AngleTop", { 0, 0, 0, 0, 0, 0x40, 0x3e, 0x40 } },
    { "AngleBottom", { 0, 0, 0, 0, 0, 0, 0x29, 0xc0 } },
    { "MountainMethod", { 0, 0, 0, 0 } },
    { "UnitHeight", { 2, 0, 0, 0 } },
    { "UnitDistance", { 3, 0, 0, 0 } },
    { "UnitResult", { 1, 0, 0, 0 } },
    { "AngleMethod", { 1, 0, 0, 0 } },
};
// Leaves out the line end, so the swap in WithLine keeps whatever end the fixture has.
constexpr const char* kOldScreenSizeLine = "\"ScreenSize\"=hex:33,33,73,40";
constexpr const char* kNewScreenSizeLine = "\"ScreenSize\"=hex:00,00,80,40";
const std::vector<BYTE> kNewScreenSize { 0x00, 0x00, 0x80, 0x40 };

// Each UTF-16 unit goes out low byte first after the mark: "A" (0x0041) gives FF FE 41 00.
std::string Utf16(const std::string& text)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : QString::fromStdString(text).toStdU16String()) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Swaps the first match only. Without a match the text comes back unchanged, so a fixture that
// lacks the old line fails the comparison after the save instead of passing unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct Fixture {
    const char* name;
    const char* file;
    bool utf16;
};

void PrintTo(const Fixture& row, std::ostream* out) { *out << row.name; }

class RegistryEncodingTest : public testing::TestWithParam<Fixture> {
protected:
    // Read from the source tree on every call, so a save to the temporary file cannot change what
    // the tests compare with.
    std::string Original() const { return TemporaryRegistry::ReadText(std::string(kDataDir) + GetParam().file); }

    // The file as it would read with one line changed, in the fixture's own encoding.
    std::string WithLine(const std::string& from, const std::string& to) const
    {
        if (!GetParam().utf16)
            return Replaced(Original(), from, to);
        // The mark stands only at the start of the file, so a search for a line with the mark in
        // front would find nothing.
        return Replaced(Original(), Utf16(from).substr(2), Utf16(to).substr(2));
    }

    // A key that does not open and a value that is not found both give an empty vector. Every
    // entry of kStored has at least four bytes, so either failure shows as a mismatch.
    std::vector<BYTE> Load(const std::string& name) const
    {
        HKEY key = nullptr;
        std::vector<BYTE> data(16);
        // Goes in as the room in the buffer, 16 bytes against the 8 of the longest stored value,
        // and comes back as the length to which the buffer is cut below.
        DWORD size = static_cast<DWORD>(data.size());
        if (RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
            return {};
        if (RegQueryValueEx(key, name.c_str(), nullptr, data.data(), &size) != ERROR_SUCCESS)
            size = 0;
        RegCloseKey(key);
        data.resize(size);
        return data;
    }

    TemporaryRegistry m_registry;
};

TEST_P(RegistryEncodingTest, ReadsEveryValueWithoutAWarning)
{
    m_registry.Write(Original());
    testing::internal::CaptureStderr();
    for (const auto& [name, bytes] : kStored)
        EXPECT_EQ(Load(name), bytes) << name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(RegistryFile::Parse(Original()).Problems().empty());
}

TEST_P(RegistryEncodingTest, ASaveKeepsTheEncodingTheFirstLineAndEveryOtherByte)
{
    m_registry.Write(Original());
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key), ERROR_SUCCESS);
    RegSetValueEx(key, "ScreenSize", REG_BINARY, kNewScreenSize.data(), static_cast<DWORD>(kNewScreenSize.size()));
    // The save takes place on closing, so this result is where its failure shows.
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // Compares the whole file, so a moved value or a changed line end fails just as a wrong digit
    // does.
    EXPECT_EQ(m_registry.Text(), WithLine(kOldScreenSizeLine, kNewScreenSizeLine));
    EXPECT_EQ(TemporaryRegistry::ReadText(m_registry.FilePath()).starts_with("\xFF\xFE"), GetParam().utf16);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(m_registry.FileDirectory())), 2)
        << "only the file and its lock: no copy of a damaged file";
    for (const auto& [name, bytes] : kStored)
        EXPECT_EQ(Load(name), name == "ScreenSize" ? kNewScreenSize : bytes) << name;
}

INSTANTIATE_TEST_SUITE_P(Editors, RegistryEncodingTest,
    testing::Values(
        Fixture { "Utf16Export", "regedit-utf16.reg", true }, Fixture { "Regedit4", "regedit4.reg", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegistryEncodingNewFileTest, ANewFileIsWrittenAsBefore)
{
    TemporaryRegistry registry;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key), ERROR_SUCCESS);
    RegSetValueEx(key, "ScreenSize", REG_BINARY, kNewScreenSize.data(), static_cast<DWORD>(kNewScreenSize.size()));
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // With no earlier file to follow, the text has LF line ends and no byte-order mark.
    EXPECT_EQ(registry.Text(),
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
            + std::string(kNewScreenSizeLine) + "\n\n");
}

TEST(RegistryEncodingHalfCharacterTest, AUtf16FileCutInHalfACharacterIsReportedAndKept)
{
    // The first line makes 78 bytes: 2 for the mark and 2 for each of its 38 characters. The
    // single byte after it is half a unit; it counts as one problem, and Serialise gives back the
    // 78 bytes without it.
    const std::string cut = Utf16("Windows Registry Editor Version 5.00\r\n") + "\x41";
    const RegistryFile file = RegistryFile::Parse(cut);
    ASSERT_EQ(file.Problems().size(), 1u);
    EXPECT_EQ(file.Serialise(), cut.substr(0, cut.size() - 1));
}

}
