/*
 * Checks how the text of a registry file is parsed into keys and typed values and turned back into
 * text, on strings in memory with no file on disk. Each test parses a text of its own, asks for
 * values, keys or problems, or sets values and compares the serialised text; several parse that
 * text again to show that what was written can be read. Two promises run through the tests: an
 * undamaged file comes back byte for byte except where a value was set to something different, and
 * a damaged line costs that line alone. Three tables of rows feed the parametrised tests, and the
 * name in a row becomes part of the test's name.
 */
#include "platform/registry/RegistryFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The full path with its root, as it stands between the brackets of a section and as SetValue,
// ValuesOf and HasKey take it.
constexpr const char* kGradixKey = "HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix";

RegistryFile::Value Binary(std::vector<BYTE> data) { return { REG_BINARY, std::move(data) }; }

// The step of 7 is odd, so the first 256 bytes take each byte value once: index 36 gives 252, and
// index 37 gives 259, which the cast wraps to 3.
std::vector<BYTE> Counting(int count)
{
    std::vector<BYTE> data;
    for (int i = 0; i < count; ++i)
        data.push_back(static_cast<BYTE>(i * 7));
    return data;
}

// Values stand in the order they were set, not sorted by name. A value of no bytes still gets its
// line, with nothing after the colon, and a blank line closes the section. A file begun from
// nothing uses LF line ends.
TEST(RegistryFileTest, WritesANewKeyInTheExportFormat)
{
    RegistryFile file = RegistryFile::Parse("");
    file.SetValue(kGradixKey, "ScreenSize", Binary({ 0xcd, 0xcc, 0x6c, 0x40 }));
    file.SetValue(kGradixKey, "Empty", Binary({}));

    EXPECT_EQ(file.Serialise(),
        "Windows Registry Editor Version 5.00\n"
        "\n"
        "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
        "\"ScreenSize\"=hex:cd,cc,6c,40\n"
        "\"Empty\"=hex:\n"
        "\n");
}

struct RoundTrip {
    const char* name;
    RegistryFile::Value value;
};

// GoogleTest finds this by the row's type and prints the name in its messages instead of the row's
// raw bytes.
void PrintTo(const RoundTrip& row, std::ostream* out) { *out << row.name; }

class RegistryFileRoundTrip : public testing::TestWithParam<RoundTrip> { };

TEST_P(RegistryFileRoundTrip, ReadsBackWhatItWrote)
{
    RegistryFile file = RegistryFile::Parse("");
    // The quotes and the backslash have to be escaped in the file: a bare quote would end the name
    // early when the text is parsed again.
    file.SetValue(kGradixKey, "Value \"quoted\" \\ name", GetParam().value);

    const RegistryFile reread = RegistryFile::Parse(file.Serialise());

    EXPECT_TRUE(reread.Problems().empty());
    const RegistryFile::Values values = reread.ValuesOf(kGradixKey);
    // An assertion that stops the test, since begin() must not be dereferenced when nothing was
    // read back.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values.begin()->first, "Value \"quoted\" \\ name");
    EXPECT_EQ(values.begin()->second, GetParam().value);
}

// Dword data is held as its four bytes, lowest first, so 78 56 34 12 stands for 0x12345678. The
// type 0x2b has to come back as the same number along with its bytes.
INSTANTIATE_TEST_SUITE_P(Values, RegistryFileRoundTrip,
    testing::Values(RoundTrip { "ZeroBytes", Binary({}) }, RoundTrip { "OneByte", Binary({ 0xff }) },
        RoundTrip { "Float", Binary({ 0xcd, 0xcc, 0x6c, 0x40 }) }, RoundTrip { "Double", Binary(Counting(8)) },
        RoundTrip { "Long", Binary(Counting(1000)) }, RoundTrip { "Dword", { REG_DWORD, { 0x78, 0x56, 0x34, 0x12 } } },
        RoundTrip { "OtherType", { 0x2b, Counting(5) } }),
    [](const auto& info) { return std::string(info.param.name); });

// As the registry editor exports it: a byte order mark, CRLF line ends, upper-case digits
// and a long value continued over several lines.
constexpr const char* kExported = "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
                                  "\r\n"
                                  "; written by hand\r\n"
                                  "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
                                  "\"Name\"=\"some \\\"text\\\"\"\r\n"
                                  "\"Count\"=dword:0000002A\r\n"
                                  "\"Path\"=hex(2):25,00,00,00\r\n"
                                  "\r\n"
                                  "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\r\n"
                                  "\"Long\"=hex:00,01,02,\\\r\n"
                                  "  03,04,\\\r\n"
                                  "  05\r\n"
                                  "\"ScreenSize\"=hex:CD,CC,6C,40\r\n"
                                  "\r\n";

TEST(RegistryFileTest, ReadsWhatTheRegistryEditorExports)
{
    const RegistryFile file = RegistryFile::Parse(kExported);

    EXPECT_TRUE(file.Problems().empty());
    const RegistryFile::Values expected {
        { "Long", Binary({ 0, 1, 2, 3, 4, 5 }) },
        { "ScreenSize", Binary({ 0xcd, 0xcc, 0x6c, 0x40 }) },
    };
    EXPECT_EQ(file.ValuesOf(kGradixKey), expected);
    // 0x2A is 42, stored lowest byte first. The string "Name" is in this section too, yet ValuesOf
    // leaves it out, and it was not reported as a problem either.
    const RegistryFile::Values other { { "Count", { REG_DWORD, { 42, 0, 0, 0 } } },
        { "Path", { 2, { 0x25, 0, 0, 0 } } } };
    EXPECT_EQ(file.ValuesOf("HKEY_CURRENT_USER\\Software\\Other"), other);
}

TEST(RegistryFileTest, RewritesOnlyTheValuesThatWereSet)
{
    RegistryFile file = RegistryFile::Parse(kExported);
    // Before anything is set, the byte order mark, the comment, the upper-case digits and the
    // continued lines all come back untouched.
    EXPECT_EQ(file.Serialise(), kExported);

    // Matches the existing ScreenSize line despite the case, replaces it where it stands, and
    // leaves the name spelled as given here.
    file.SetValue(kGradixKey, "screensize", Binary({ 0, 0, 0x60, 0x40 }));
    file.SetValue(kGradixKey, "New", Binary({ 1 }));
    file.SetValue("HKEY_CURRENT_USER\\Software\\Third", "Third", Binary({ 3 }));

    std::string expected = kExported;
    // The 28 characters are 12 for the quoted name, 1 for the equals sign, 4 for "hex:" and 11 for
    // the digits and commas. The line's CRLF is not among them, so it ends up closing the line of
    // "New", which goes after the section's last value and before its blank line.
    expected.replace(
        expected.find("\"ScreenSize\"=hex:CD,CC,6C,40"), 28, "\"screensize\"=hex:00,00,60,40\r\n\"New\"=hex:01");
    // A key the file does not have yet gets a section at the end, with the CRLF ends of the rest
    // of the file.
    expected += "[HKEY_CURRENT_USER\\Software\\Third]\r\n\"Third\"=hex:03\r\n\r\n";
    EXPECT_EQ(file.Serialise(), expected);
}

// A value's line as another program or a person spelled it, and whether setting ScreenSize to
// the four bytes 00,00,80,40 of the binary type must change the file.
struct Spelling {
    const char* name;
    // One or more whole lines, each with its own line end, because the "Other" line is joined on
    // directly.
    const char* lines;
    bool changes;
};

void PrintTo(const Spelling& row, std::ostream* out) { *out << row.name; }

class RegistryFileSpelling : public testing::TestWithParam<Spelling> { };

TEST_P(RegistryFileSpelling, AnEqualValueChangesNothingHoweverItsLineIsSpelled)
{
    const std::string text = std::string("Windows Registry Editor Version 5.00\n\n"
                                         "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n")
        + GetParam().lines + "\"Other\"=hex:01\n";
    RegistryFile file = RegistryFile::Parse(text);
    ASSERT_TRUE(file.Problems().empty());

    file.SetValue(kGradixKey, "ScreenSize", Binary({ 0x00, 0x00, 0x80, 0x40 }));

    EXPECT_EQ(file.IsChanged(), GetParam().changes);
    if (!GetParam().changes) {
        EXPECT_EQ(file.Serialise(), text);
    }
    // Holds for every row, changed or not: a reader of the result finds the new bytes under the
    // binary type.
    EXPECT_EQ(RegistryFile::Parse(file.Serialise()).ValuesOf(kGradixKey).at("ScreenSize"),
        Binary({ 0x00, 0x00, 0x80, 0x40 }));
}

// Type 3 is REG_BINARY, so hex(3) equals plain hex. The dword 40800000 has the very bytes
// 00,00,80,40 but another type, so it must be rewritten. In the last row the first line already
// matches, but the later duplicate is the one that counts.
INSTANTIATE_TEST_SUITE_P(Lines, RegistryFileSpelling,
    testing::Values(Spelling { "AsWritten", "\"ScreenSize\"=hex:00,00,80,40\n", false },
        Spelling { "OtherCaseAndUpperHex", "\"screensize\"=HEX:00,00,80,40\n", false },
        Spelling { "UpperDigits", "\"SCREENSIZE\"=hex:00,00,80,40\n", false },
        Spelling { "Blanks", "  \"ScreenSize\" = hex: 00 , 00 ,80,40  \n", false },
        Spelling { "CarriageReturn", "\"ScreenSize\"=hex:00,00,80,40\r\n", false },
        Spelling { "Continued", "\"ScreenSize\"=hex:00,00,\\\n  80,40\n", false },
        Spelling { "TypeInBrackets", "\"ScreenSize\"=hex(3):00,00,80,40\n", false },
        Spelling { "OtherBytes", "\"ScreenSize\"=hex:00,00,60,40\n", true },
        Spelling { "SameBytesOfAnotherType", "\"ScreenSize\"=dword:40800000\n", true },
        Spelling { "AString", "\"ScreenSize\"=\"4\"\n", true },
        Spelling { "ALaterDuplicateOverridesIt", "\"ScreenSize\"=hex:00,00,80,40\n\"screensize\"=hex:01\n", true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegistryFileTest, NamesCompareWithoutCaseAndTheLastDuplicateCounts)
{
    RegistryFile file = RegistryFile::Parse("Windows Registry Editor Version 5.00\n\n"
                                            "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
                                            "\"Value\"=hex:01\n\n"
                                            "[hkey_current_user\\software\\orlenby\\gradix]\n"
                                            "\"VALUE\"=hex:02\n");
    EXPECT_EQ(file.ValuesOf(kGradixKey).at("value"), Binary({ 2 }));

    file.SetValue(kGradixKey, "Value", Binary({ 3 }));

    const RegistryFile reread = RegistryFile::Parse(file.Serialise());
    EXPECT_EQ(reread.ValuesOf(kGradixKey).at("Value"), Binary({ 3 }));
    // The later duplicate must not survive with its old data: as the last one counts, the next
    // parse would give 2 again.
    EXPECT_EQ(file.Serialise().find("hex:02"), std::string::npos);
}

TEST(RegistryFileTest, AKeyExistsThroughItsOwnSectionOrOneBelowIt)
{
    const RegistryFile file = RegistryFile::Parse("Windows Registry Editor Version 5.00\n\n"
                                                  "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix\\Below]\n"
                                                  "[-HKEY_CURRENT_USER\\Software\\Removed]\n");
    EXPECT_TRUE(file.HasKey(kGradixKey));
    EXPECT_TRUE(file.HasKey("HKEY_CURRENT_USER\\Software"));
    // Paths match by whole components: "Grad" is merely the beginning of the letters of "Gradix".
    // The next check shows that a section with a minus sign does not make its key exist.
    EXPECT_FALSE(file.HasKey("HKEY_CURRENT_USER\\Software\\Orlenby\\Grad"));
    EXPECT_FALSE(file.HasKey("HKEY_CURRENT_USER\\Software\\Removed"));
}

struct Damage {
    const char* name;
    const char* line;
    int lineNumber;
};

void PrintTo(const Damage& row, std::ostream* out) { *out << row.name; }

class RegistryFileDamage : public testing::TestWithParam<Damage> { };

// Every damaged line is reported with its number, and the lines around it are still read.
TEST_P(RegistryFileDamage, ReportsTheLineAndReadsTheRest)
{
    const std::string text = std::string("Windows Registry Editor Version 5.00\n\n"
                                         "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
                                         "\"Before\"=hex:01\n")
        + GetParam().line + "\n\"After\"=hex:02\n";

    const RegistryFile file = RegistryFile::Parse(text);

    ASSERT_EQ(file.Problems().size(), 1u);
    EXPECT_EQ(file.Problems().front().line, GetParam().lineNumber);
    const RegistryFile::Values expected { { "After", Binary({ 2 }) }, { "Before", Binary({ 1 }) } };
    EXPECT_EQ(file.ValuesOf(kGradixKey), expected);
    // The damaged text is dropped on writing even though no value was set, so a file with problems
    // does not come back byte for byte.
    EXPECT_EQ(file.Serialise().find(GetParam().line), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Lines, RegistryFileDamage,
    testing::Values(Damage { "BadHexDigit", "\"Bad\"=hex:0g", 5 }, Damage { "ByteTooLong", "\"Bad\"=hex:123", 5 },
        Damage { "TrailingComma", "\"Bad\"=hex:01,", 5 }, Damage { "BadDword", "\"Bad\"=dword:123456789", 5 },
        Damage { "UnknownType", "\"Bad\"=qword:1", 5 }, Damage { "UnfinishedString", "\"Bad\"=\"text", 5 },
        Damage { "UnfinishedName", "\"Bad=hex:01", 5 }, Damage { "NoEquals", "\"Bad\" hex:01", 5 },
        Damage { "Garbage", "garbage", 5 }, Damage { "BrokenContinuation", "\"Bad\"=hex:01,\\\n  zz", 5 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegistryFileTest, ReportsAMissingFirstLineAndValuesOutsideAnyKey)
{
    const RegistryFile file = RegistryFile::Parse("\"Loose\"=hex:01\n"
                                                  "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
                                                  "\"Kept\"=hex:02\n"
                                                  "[HKEY_CURRENT_USER\\Unfinished\n");

    ASSERT_EQ(file.Problems().size(), 3u);
    EXPECT_EQ(file.Problems()[0].line, 1);
    EXPECT_EQ(file.Problems()[1].line, 1);
    EXPECT_EQ(file.Problems()[2].line, 4);
    EXPECT_EQ(file.ValuesOf(kGradixKey).at("Kept"), Binary({ 2 }));
}

// Blank lines alone do not call for the heading, so its absence is no problem here, unlike in a
// file that has content.
TEST(RegistryFileTest, AnEmptyFileIsAnEmptyRegistry)
{
    const RegistryFile file = RegistryFile::Parse("\n\n");
    EXPECT_TRUE(file.Problems().empty());
    EXPECT_FALSE(file.HasKey(kGradixKey));
}

} // namespace
