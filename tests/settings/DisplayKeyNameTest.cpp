/*
 * Checks how a display's name becomes a registry key name, and how a display's record is saved and
 * read under that key. The table rows give DisplayKeyName a raw name and compare the whole result,
 * then its length and characters. The record tests go through CSettingsStore and a temporary
 * registry, once looking at the saved text itself and once starting from a record planted under
 * the raw name.
 */
#include "settings/DisplayKeyName.h"
#include "settings/CSettingsStore.h"

#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KeyNameRow {
    const char* name;
    std::string display;
    std::string keyName;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of KeyNameRow;
// failures then show the row's name.
void PrintTo(const KeyNameRow& row, std::ostream* out) { *out << row.name; }

class DisplayKeyNameTest : public testing::TestWithParam<KeyNameRow> { };

TEST_P(DisplayKeyNameTest, IsPrintableAsciiOfAtMost255Characters)
{
    const std::string keyName = DisplayKeyName(GetParam().display);
    EXPECT_EQ(keyName, GetParam().keyName);
    EXPECT_LE(keyName.size(), kLongestKeyName);
    // A backslash would split the name into two keys, since it separates the levels of a registry
    // path.
    for (const char c : keyName)
        EXPECT_TRUE(c >= 0x20 && c <= 0x7E && c != '\\') << keyName;
}

// 246 characters kept, then "~" and the name's fingerprint.
const std::string kLongMaker(300, 'M');

// In the last row 245 + 6 + 20 makes 271 escaped characters. A cut at 246 would keep a lone
// percent sign, so the whole escape goes: 245 + "~" + 8 digits is 254.
INSTANTIATE_TEST_SUITE_P(Displays, DisplayKeyNameTest,
    testing::Values(KeyNameRow { "PlainAsIs", "HDMI-1 Dell U2412M 1920x1200", "HDMI-1 Dell U2412M 1920x1200" },
        KeyNameRow { "NonAsciiEscaped",
            "\xC3\x89"
            "cran int\xC3\xA9gr\xC3\xA9",
            "%C3%89cran int%C3%A9gr%C3%A9" },
        KeyNameRow { "EscapeMarkEscaped", "100% sRGB\ttab", "100%25 sRGB%09tab" },
        KeyNameRow { "BackslashAsSlash", "DSI\\1", "DSI/1" },
        KeyNameRow { "Exactly255", std::string(255, 'x'), std::string(255, 'x') },
        KeyNameRow { "LongCutWithFingerprint", kLongMaker + " Panel 23", std::string(246, 'M') + "~E51E5BC6" },
        KeyNameRow { "NeverCutInsideAnEscape", std::string(245, 'e') + "\xC3\xA9" + std::string(20, 'e'),
            std::string(245, 'e') + "~E48F0A28" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayKeyName, LongNamesThatShareTheirStartStayApart)
{
    // The names differ only after the cut, so the fingerprint has to cover the part that is cut
    // off.
    EXPECT_NE(DisplayKeyName(kLongMaker + " A"), DisplayKeyName(kLongMaker + " B"));
}

class DisplayRecordTest : public testing::Test {
protected:
    TemporaryRegistry m_registry;
};

std::optional<double> PitchOf(const std::string& display)
{
    const std::optional<DisplayRecord> record = CSettingsStore().LoadDisplayRecord(display);
    return record ? std::optional(record->pitch) : std::nullopt;
}

// Through the real save: the file holds the escaped key, and reads back as it was saved.
TEST_F(DisplayRecordTest, IsSavedUnderItsEscapedNameAndReadBack)
{
    const std::string display = "\xC3\x89"
                                "cran "
        + kLongMaker;
    ASSERT_TRUE(CSettingsStore().SaveScreenSizeAndRecord(4.0f, display, { 0.25, RecordMaker::Calibration }));
    // 0.25 is 0x3FD0000000000000 as a double, stored lowest byte first, hence the closing d0,3f.
    EXPECT_NE(
        m_registry.Text().find("\n[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix\\Displays\\" + DisplayKeyName(display)
            + "]\n\"MadeBy\"=hex:00,00,00,00\n\"PixelPitch\"=hex:00,00,00,00,00,00,d0,3f\n"),
        std::string::npos)
        << m_registry.Text();
    EXPECT_EQ(DisplayKeyName(display).substr(0, 12), "%C3%89cran M");
    EXPECT_EQ(PitchOf(display), 0.25);
}

// Records stored before under the raw name, however long, are still found.
TEST_F(DisplayRecordTest, OlderRecordsUnderTheRawNameAreStillRead)
{
    const std::string display = "\xC3\x89"
                                "cran "
        + kLongMaker;
    m_registry.Write("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix\\Displays\\"
        + display + "]\n\"PixelPitch\"=hex:00,00,00,00,00,00,d0,3f\n");
    EXPECT_EQ(PitchOf(display), 0.25);
    // Reading 0.25 after this save would mean the older record still hid the new one.
    ASSERT_TRUE(CSettingsStore().SaveScreenSizeAndRecord(4.0f, display, { 0.5, RecordMaker::ScreenSet }));
    EXPECT_EQ(PitchOf(display), 0.5);
}

} // namespace
