/*
 * Checks in memory, without starting the program, how command line words turn into run options.
 * Most tests go through Parse, which builds an argv, hands it to ParseRunOptions and collects the
 * error text. The language tests call FindLanguageOptions on an argv of their own, since that
 * search runs ahead of the real parsing. An empty exit code means the run goes on, and 2 means the
 * line was refused. The tables hold one command line or option value per row, and each row becomes
 * a test of its own.
 */
#include "platform/automation/RunOptions.h"

#include "tests/helpers/CollectedText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct ArgumentsCase {
    // Becomes part of the test's name, so it must be unique within its table and hold only letters
    // and digits.
    std::string name;
    std::vector<std::string> arguments;
    int exitCode; // -1: the program runs
    // Empty for refused lines too: "a.txt" "b.txt" must not leave the first name behind.
    std::string documentFile;
};

// googletest finds this by argument-dependent lookup; without it a failing row would be printed as
// the raw bytes of the struct.
void PrintTo(const ArgumentsCase& row, std::ostream* stream) { *stream << row.name; }

// Takes the arguments by value because argv needs writable characters. The strings die on return,
// so the result must not point into them.
ParsedCommandLine Parse(std::vector<std::string> arguments, std::string& err)
{
    // The program's name takes argv[0]. It has to go in before the pointers are collected, because
    // inserting moves the strings and would leave the pointers dangling.
    arguments.insert(arguments.begin(), "gradix");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    std::string out;
    return ParseRunOptions(static_cast<int>(argv.size()), argv.data(), CollectInto(out), CollectInto(err));
}

class RunOptionsTest : public testing::TestWithParam<ArgumentsCase> { };

TEST_P(RunOptionsTest, TakesOneFileAndRefusesUnknownOptions)
{
    const ArgumentsCase& row = GetParam();
    std::string err;

    const ParsedCommandLine parsed = Parse(row.arguments, err);

    // An exit code of 0 differs from none at all: --help ends the run with 0, while a plain run
    // gives an empty optional, turned into -1 here.
    EXPECT_EQ(parsed.exitCode.value_or(-1), row.exitCode) << err;
    EXPECT_EQ(parsed.options.documentFile, row.documentFile);
    // Error text and exit code 2 go together, so --help with its 0 must leave the error text
    // empty.
    EXPECT_EQ(err.empty(), row.exitCode != 2);
}

// A few rows fix the order of reading: "--" turns "-odd.txt" into a file name, and --help does not
// stop the checking, so a bad option after it still gives 2.
INSTANTIATE_TEST_SUITE_P(CommandLines, RunOptionsTest,
    testing::Values(ArgumentsCase { "NoArguments", {}, -1, "" },
        ArgumentsCase { "AuditFileAfterOptions", { "--headless", "--screen", "480x640", "note.txt" }, -1, "note.txt" },
        ArgumentsCase { "FileBeforeOptions", { "note.txt", "--headless" }, -1, "note.txt" },
        ArgumentsCase { "MissingFileIsStillAName", { "/nowhere/at/all.gdx" }, -1, "/nowhere/at/all.gdx" },
        ArgumentsCase { "FileWithBlanks", { "my notes.txt" }, -1, "my notes.txt" },
        ArgumentsCase { "DashedFileAfterDoubleDash", { "--", "-odd.txt" }, -1, "-odd.txt" },
        ArgumentsCase { "UnknownLongOption", { "--frobnicate" }, 2, "" },
        ArgumentsCase { "UnknownShortOption", { "-x" }, 2, "" }, ArgumentsCase { "LoneDash", { "-" }, 2, "" },
        ArgumentsCase { "TwoFiles", { "a.txt", "b.txt" }, 2, "" }, ArgumentsCase { "EmptyFileName", { "" }, 2, "" },
        ArgumentsCase { "IioRootTakesItsFolder", { "--iio-root", "/tmp/iio", "note.txt" }, -1, "note.txt" },
        ArgumentsCase { "IioRootNeedsAFolder", { "--iio-root=" }, 2, "" },
        ArgumentsCase { "IioRootAtTheEnd", { "--iio-root" }, 2, "" },
        ArgumentsCase { "OverlayWithAFile", { "--overlay", "note.txt" }, -1, "note.txt" },
        ArgumentsCase { "OverlayIsNoHeadlessRun", { "--headless", "--overlay" }, 2, "" },
        ArgumentsCase { "OverlayTakesNoValue", { "--overlay=yes" }, 2, "" },
        ArgumentsCase { "LangWithAFile", { "--lang", "de", "note.txt" }, -1, "note.txt" },
        ArgumentsCase { "LangWithEquals", { "--lang=pt_BR" }, -1, "" },
        ArgumentsCase { "LangNeedsACode", { "--lang=" }, 2, "" }, ArgumentsCase { "LangAtTheEnd", { "--lang" }, 2, "" },
        ArgumentsCase { "HelpEndsTheRun", { "--help", "--lang", "de" }, 0, "" },
        ArgumentsCase { "HelpAfterABadOptionIsRefused", { "--help", "--frobnicate" }, 2, "" }),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return info.param.name; });

// The blank in the folder's name must survive, and the option has to work without --headless.
TEST(RunOptionsTest, IioRootIsKeptForTheSensorAndIsNoHeadlessOption)
{
    std::string err;
    const ParsedCommandLine parsed = Parse({ "--iio-root=/tmp/fake iio" }, err);
    EXPECT_FALSE(parsed.exitCode) << err;
    EXPECT_EQ(parsed.options.iioRoot, "/tmp/fake iio");
    EXPECT_FALSE(parsed.options.headless);
}

TEST(RunOptionsTest, OverlayIsOnlyWhereAsked)
{
    std::string err;
    EXPECT_TRUE(Parse({ "--overlay", "--registry", "r.reg" }, err).options.overlay) << err;
    EXPECT_FALSE(Parse({ "--registry", "r.reg" }, err).options.overlay) << err;
}

struct TouchSizeCase {
    std::string name;
    std::string value;
    std::optional<double> mm; // nullopt: refused
};

void PrintTo(const TouchSizeCase& row, std::ostream* stream) { *stream << row.name; }

class TouchSizeOptionTest : public testing::TestWithParam<TouchSizeCase> { };

// Both ends of the range count as valid: 20 is taken and 20.5 refused.
TEST_P(TouchSizeOptionTest, TakesMillimetresFromZeroToTwenty)
{
    const TouchSizeCase& row = GetParam();
    std::string err;

    const ParsedCommandLine parsed = Parse({ "--headless", "--touch-size", row.value }, err);

    EXPECT_EQ(parsed.exitCode.value_or(-1), row.mm ? -1 : 2) << err;
    // A refused value must leave the option unset. Exact comparison is fine here, as 0, 7, 7.5 and
    // 20 have exact binary forms.
    EXPECT_EQ(parsed.options.touchSizeMm, row.mm);
}

// "nan" needs its own row because it compares false with everything, so a check such as "below 0
// or above 20" would let it through. "7mm" shows that the whole text must be a number, not just
// its start.
INSTANTIATE_TEST_SUITE_P(Values, TouchSizeOptionTest,
    testing::Values(TouchSizeCase { "Zero", "0", 0.0 }, TouchSizeCase { "Whole", "7", 7.0 },
        TouchSizeCase { "Fraction", "7.5", 7.5 }, TouchSizeCase { "Largest", "20", 20.0 },
        TouchSizeCase { "TooLarge", "20.5", std::nullopt }, TouchSizeCase { "Negative", "-1", std::nullopt },
        TouchSizeCase { "NotANumber", "nan", std::nullopt }, TouchSizeCase { "Infinite", "inf", std::nullopt },
        TouchSizeCase { "Text", "big", std::nullopt }, TouchSizeCase { "Unit", "7mm", std::nullopt },
        TouchSizeCase { "Empty", "", std::nullopt }),
    [](const testing::TestParamInfo<TouchSizeCase>& info) { return info.param.name; });

// Unset must stay distinct from 0, which is a valid size.
TEST(RunOptionsTest, TouchSizeIsLeftToTheDisplayWhenNotGiven)
{
    std::string err;
    EXPECT_FALSE(Parse({}, err).options.touchSizeMm);
}

struct ThemeCase {
    std::string name;
    std::string value;
    std::optional<RunSettings::Theme> theme; // nullopt: refused
};

void PrintTo(const ThemeCase& row, std::ostream* stream) { *stream << row.name; }

class ThemeOptionTest : public testing::TestWithParam<ThemeCase> { };

TEST_P(ThemeOptionTest, TakesLightDarkOrSystem)
{
    const ThemeCase& row = GetParam();
    std::string err;

    const ParsedCommandLine parsed = Parse({ "--headless", "--theme", row.value }, err);

    EXPECT_EQ(parsed.exitCode.value_or(-1), row.theme ? -1 : 2) << err;
    EXPECT_EQ(parsed.options.theme, row.theme);
}

// The words are matched by case: "dark" is taken, "Dark" is refused.
INSTANTIATE_TEST_SUITE_P(Values, ThemeOptionTest,
    testing::Values(ThemeCase { "Light", "light", RunSettings::Theme::Light },
        ThemeCase { "Dark", "dark", RunSettings::Theme::Dark },
        ThemeCase { "System", "system", RunSettings::Theme::System }, ThemeCase { "Capitalised", "Dark", std::nullopt },
        ThemeCase { "Other", "blue", std::nullopt }, ThemeCase { "Empty", "", std::nullopt }),
    [](const testing::TestParamInfo<ThemeCase>& info) { return info.param.name; });

// No theme given is not the same as asking for "system", so the option stays empty.
TEST(RunOptionsTest, ThemeIsLeftToTheRunWhenNotGiven)
{
    std::string err;
    EXPECT_EQ(Parse({ "--headless" }, err).options.theme, std::nullopt);
}

// The language is looked for before the options are parsed, so that their errors speak it: a
// value that looks like an option is another option's, and nothing after "--" is an option.
struct LanguageCase {
    std::string name;
    std::vector<std::string> arguments;
    // Empty when no usable language was found.
    std::string language;
    bool headless;
};

void PrintTo(const LanguageCase& row, std::ostream* stream) { *stream << row.name; }

class LanguageOptionsTest : public testing::TestWithParam<LanguageCase> { };

TEST_P(LanguageOptionsTest, FindsTheLanguageBeforeTheOptionsAreParsed)
{
    // A copy, since the parameter is const and argv needs writable characters.
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.insert(arguments.begin(), "gradix");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());

    const LanguageOptions found = FindLanguageOptions(static_cast<int>(argv.size()), argv.data());

    EXPECT_EQ(found.language, GetParam().language);
    EXPECT_EQ(found.headless, GetParam().headless);
}

// In "--registry --lang de" the word "--lang" is the value of --registry, so "de" names no
// language. An unknown option takes no value, so "--frobnicate --lang de" still finds "de". A
// malformed code such as "d e" counts as none, and --help makes headless false even after
// --headless.
INSTANTIATE_TEST_SUITE_P(CommandLines, LanguageOptionsTest,
    testing::Values(LanguageCase { "None", {}, "", false },
        LanguageCase { "AfterABadOption", { "--frobnicate", "--lang", "de" }, "de", false },
        LanguageCase { "WithItsValueJoined", { "--zoom=0", "--lang=fr" }, "fr", false },
        LanguageCase { "TheLastOneCounts", { "--lang", "de", "--lang", "it" }, "it", false },
        LanguageCase { "AnotherOptionsValue", { "--registry", "--lang", "de" }, "", false },
        LanguageCase { "AfterTheEndOfOptions", { "--", "--lang", "de", "--headless" }, "", false },
        LanguageCase { "NotALanguage", { "--lang", "d e" }, "", false },
        LanguageCase { "AtTheEnd", { "--lang" }, "", false },
        LanguageCase { "Headless", { "--headless", "--bad", "--lang", "zh_CN" }, "zh_CN", true },
        LanguageCase { "TheHelpIsNoHeadlessRun", { "--headless", "--help" }, "", false }),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

}
