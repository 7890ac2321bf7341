/*
 * Checks which languages RunSettings::FromEnvironment reads out of LANGUAGE, LC_ALL, LC_MESSAGES
 * and LANG. A row gives a value for all four, and the test sets or clears every one before it
 * reads them, so neither the caller's environment nor an earlier row leaks into the result.
 */
#include "platform/core/RunSettings.h"

#include "tests/helpers/CollectedText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A null pointer removes the variable and "" sets it to nothing; EmptyIsUnset needs that
// difference.
struct LanguageCase {
    std::string name;
    const char* language;
    const char* all;
    const char* messages;
    const char* lang;
    std::vector<std::string> expected;
};

void PrintTo(const LanguageCase& row, std::ostream* stream) { *stream << row.name; }

void Put(const char* name, const char* value)
{
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

class LanguagesTest : public testing::TestWithParam<LanguageCase> { };

TEST_P(LanguagesTest, FollowGettextsOrderOfTheVariables)
{
    const LanguageCase& row = GetParam();
    Put("LANGUAGE", row.language);
    Put("LC_ALL", row.all);
    Put("LC_MESSAGES", row.messages);
    Put("LANG", row.lang);
    std::string warnings;
    EXPECT_EQ(RunSettings::FromEnvironment(CollectInto(warnings)).languages, row.expected);
}

// LANGUAGE "pt_BR:fr::de" splits at the colons into three names, without the empty one, and
// replaces LANG's en_US.UTF-8. It counts only beside a real locale: with none set the list is
// empty, and under C it is just "C".
INSTANTIATE_TEST_SUITE_P(Environment, LanguagesTest,
    testing::Values(LanguageCase { "Nothing", nullptr, nullptr, nullptr, nullptr, {} },
        LanguageCase { "LangAlone", nullptr, nullptr, nullptr, "de_DE.UTF-8", { "de_DE.UTF-8" } },
        LanguageCase { "MessagesOverLang", nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", { "fr_FR.UTF-8" } },
        LanguageCase { "AllOverMessages", nullptr, "it_IT", "fr_FR.UTF-8", "de_DE.UTF-8", { "it_IT" } },
        LanguageCase { "EmptyIsUnset", nullptr, "", "", "es_ES", { "es_ES" } },
        LanguageCase { "LanguageListFirst", "pt_BR:fr::de", nullptr, nullptr, "en_US.UTF-8", { "pt_BR", "fr", "de" } },
        LanguageCase { "LanguageNeedsALocale", "de", nullptr, nullptr, nullptr, {} },
        LanguageCase { "CLocaleIsEnglish", "de", "C", nullptr, "fr_FR", { "C" } },
        LanguageCase { "PosixIsEnglish", nullptr, nullptr, "POSIX", "fr_FR", { "C" } },
        LanguageCase { "CUtf8IsEnglish", "de", nullptr, nullptr, "C.UTF-8", { "C" } }),
    [](const auto& info) { return info.param.name; });

}
