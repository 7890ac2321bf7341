/*
 * Checks which language of a preference list gets loaded and what the menu text "Exit" then reads
 * as. Load picks a language and sets the process-wide state that Tr reads, so a test must call
 * Unload before another one starts from English.
 */
#include "platform/window/Translations.h"

#include "platform/core/Translate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Both "en" and no value leave the text as "Exit", so the returned language is what tells a match
// on English from no match.
struct LoadCase {
    std::string name;
    std::vector<std::string> languages;
    std::optional<std::string> loaded;
    std::string exit;
};

void PrintTo(const LoadCase& row, std::ostream* stream) { *stream << row.name; }

class TranslationsTest : public testing::TestWithParam<LoadCase> {
protected:
    // Runs even after a failed expectation, so one row's language cannot leak into the next.
    void TearDown() override { Translations::Unload(); }
};

// The shipped translations, made beside the program by the build.
TEST_P(TranslationsTest, LoadsTheFirstLanguageThatHasOne)
{
    const LoadCase& row = GetParam();
    EXPECT_EQ(Translations::Load(row.languages, GRADIX_BINARY_DIR "/", "gradix"), row.loaded);
    EXPECT_EQ(Tr("Menu", "Exit"), row.exit);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest,
    testing::Values(LoadCase { "None", {}, std::nullopt, "Exit" }, LoadCase { "German", { "de" }, "de", "Beenden" },
        LoadCase { "LocaleWithEncoding", { "de_AT.UTF-8@euro" }, "de", "Beenden" },
        LoadCase { "BrazilianForPortuguese", { "pt" }, "pt_BR", "Sair" },
        LoadCase { "ChineseForChina", { "zh_CN.UTF-8" }, "zh_CN", "退出" },
        LoadCase { "PlainChineseIsSimplified", { "zh" }, "zh_CN", "退出" },
        LoadCase { "FirstThatHasOne", { "ja", "fr_CA" }, "fr", "Quitter" },
        LoadCase { "EnglishEndsTheList", { "en_GB", "de" }, "en", "Exit" },
        LoadCase { "CIsEnglish", { "C", "de" }, "en", "Exit" },
        LoadCase { "UnknownKeepsEnglish", { "xx" }, std::nullopt, "Exit" }),
    [](const auto& info) { return info.param.name; });

// An untranslated text, or one outside any context, stays as written.
TEST(TranslationsFallback, UnknownTextsStayAsWritten)
{
    // An assertion, because without German loaded the fallback checks below would pass without
    // proving anything.
    ASSERT_EQ(Translations::Load({ "de" }, GRADIX_BINARY_DIR "/", "gradix"), "de");
    EXPECT_EQ(Tr("Menu", "No such text"), "No such text");
    EXPECT_EQ(Tr("No such context", "Exit"), "Exit");
    Translations::Unload();
    EXPECT_EQ(Tr("Menu", "Exit"), "Exit");
}

}
