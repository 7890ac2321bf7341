#include "platform/core/Words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct WordsCase {
    std::string name;
    std::string text;
    std::vector<std::string_view> words;
};

void PrintTo(const WordsCase& row, std::ostream* stream) { *stream << row.name; }

class WordsTest : public testing::TestWithParam<WordsCase> { };

// Every blank of the C locale parts words, however many there are; any other byte is a word's,
// a UTF-8 sequence's and a NUL's too.
TEST_P(WordsTest, SplitAtRunsOfBlanks)
{
    const WordsCase& row = GetParam();
    EXPECT_EQ(SplitWords(row.text), row.words);
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(Texts, WordsTest,
    testing::Values(WordsCase { "Empty", "", {} }, WordsCase { "BlanksOnly", " \t\n\v\f\r", {} },
        WordsCase { "OneWord", "tap", { "tap" } },
        WordsCase { "EveryBlank", " tap\t1\v2\f3\r4\n5  ", { "tap", "1", "2", "3", "4", "5" } },
        WordsCase { "Utf8AndNul", std::string("\xc2\xb0 a\0b", 6), { "\xc2\xb0", "a\0b"sv } }),
    [](const testing::TestParamInfo<WordsCase>& info) { return info.param.name; });

}
