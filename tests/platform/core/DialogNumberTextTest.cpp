/*
 * Pins down how numbers are turned into text by FormatNumber and read back by ParseNumber. Both
 * are tested with float and double, because the shortest text and the accepted range depend on the
 * type. ParseNumber reports success through its return value and writes to its output argument
 * only when it accepts the text.
 */
#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(DialogNumberText, IsTheShortestTextThatReadsBackToTheSameValue)
{
    EXPECT_EQ(FormatNumber(5.0), "5");
    EXPECT_EQ(FormatNumber(0.0), "0");
    EXPECT_EQ(FormatNumber(-90.0), "-90");
    EXPECT_EQ(FormatNumber(120.5), "120.5");
    EXPECT_EQ(FormatNumber(3.7f), "3.7");
    // These bits are the float one step above 3.8f. The text "3.8" would read back as that
    // neighbour, so all eight digits are needed.
    EXPECT_EQ(FormatNumber(std::bit_cast<float>(std::uint32_t { 0x40733334 })), "3.8000002");
    // Widened to double, 3.7f is no longer the value nearest to 3.7, so the text must carry the
    // difference that the float form above can leave out.
    EXPECT_EQ(FormatNumber(static_cast<double>(3.7f)), "3.700000047683716");
}

TEST(DialogNumberText, WritesNotANumberWithoutSignAndInfinitiesWithTheirs)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatNumber(nan), "nan");
    // Negating a nan flips its sign bit, which some formatters print as "-nan"; the sign must be
    // dropped for both types.
    EXPECT_EQ(FormatNumber(-nan), "nan");
    EXPECT_EQ(FormatNumber(static_cast<float>(-nan)), "nan");
    EXPECT_EQ(FormatNumber(inf), "inf");
    EXPECT_EQ(FormatNumber(-inf), "-inf");
}

struct ParseCase {
    std::string name;
    std::string text;
    bool accepted;
    double value;
};

void PrintTo(const ParseCase& row, std::ostream* stream) { *stream << row.name; }

class DialogNumberParse : public testing::TestWithParam<ParseCase> { };

TEST_P(DialogNumberParse, ReadsWholeFiniteNumbersOnly)
{
    const ParseCase& row = GetParam();
    // No row expects -1, so a write to the output on a refused text would show up below.
    double asDouble = -1.0;
    float asFloat = -1.0f;
    EXPECT_EQ(ParseNumber(row.text, asDouble), row.accepted);
    EXPECT_EQ(ParseNumber(row.text, asFloat), row.accepted);
    EXPECT_EQ(asDouble, row.accepted ? row.value : -1.0);
    EXPECT_EQ(asFloat, row.accepted ? static_cast<float>(row.value) : -1.0f);
}

// A leading plus is allowed, but only one sign in all: dropping the plus of "+-5" and reading the
// rest would wrongly give -5. Overflow is refused while underflow is accepted as zero, and the
// mantissa must not mislead: "0.0000001e999" is 1e992, still too large, and "12345e-330" is about
// 1.2e-326, below the smallest double. The last two exponents fit no integer type, so only their
// sign tells the two cases apart.
INSTANTIATE_TEST_SUITE_P(Texts, DialogNumberParse,
    testing::Values(ParseCase { "Whole", "15", true, 15.0 }, ParseCase { "Fraction", "15.9", true, 15.9 },
        ParseCase { "Negative", "-3", true, -3.0 }, ParseCase { "Exponent", "1e2", true, 100.0 },
        ParseCase { "BlanksAround", "  2.5\t", true, 2.5 }, ParseCase { "Empty", "", false, 0.0 },
        ParseCase { "OnlyBlanks", "   ", false, 0.0 }, ParseCase { "Letters", "abc", false, 0.0 },
        ParseCase { "TrailingJunk", "3.5in", false, 0.0 }, ParseCase { "InnerBlank", "3 5", false, 0.0 },
        ParseCase { "LeadingPlus", "+4", true, 4.0 }, ParseCase { "AuditPlusFive", "+5", true, 5.0 },
        ParseCase { "PlusWithBlanks", " +5 ", true, 5.0 }, ParseCase { "LeadingPoint", ".5", true, 0.5 },
        ParseCase { "TrailingPoint", "5.", true, 5.0 }, ParseCase { "NegativeLeadingPoint", "-.5", true, -0.5 },
        ParseCase { "PlusLeadingPoint", "+.5", true, 0.5 }, ParseCase { "BlanksAroundSign", "\v\f-2 \n", true, -2.0 },
        ParseCase { "TwoPluses", "++5", false, 0.0 }, ParseCase { "PlusMinus", "+-5", false, 0.0 },
        ParseCase { "MinusPlus", "-+5", false, 0.0 }, ParseCase { "BlankAfterSign", "+ 5", false, 0.0 },
        ParseCase { "OnlyPlus", "+", false, 0.0 }, ParseCase { "PlusThenJunk", "+5x", false, 0.0 },
        ParseCase { "PlusInfinity", "+inf", false, 0.0 }, ParseCase { "Hexadecimal", "0x10", false, 0.0 },
        ParseCase { "Infinity", "inf", false, 0.0 }, ParseCase { "NotANumber", "nan", false, 0.0 },
        ParseCase { "BeyondDouble", "1e999", false, 0.0 },
        ParseCase { "BeyondDoubleByItsMantissa", "0.0000001e999", false, 0.0 },
        ParseCase { "BelowDouble", "1e-400", true, 0.0 }, ParseCase { "NegativeBelowDouble", "-1e-400", true, -0.0 },
        ParseCase { "BelowDoubleByItsMantissa", "12345e-330", true, 0.0 },
        ParseCase { "ExponentBelowAnyInteger", "5e-99999999999999999999999", true, 0.0 },
        ParseCase { "ExponentBeyondAnyInteger", "5e+99999999999999999999999", false, 0.0 }),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(DialogNumberParse, RefusesAFloatOutOfItsRange)
{
    float value = 1.0f;
    // 1e50 fits a double but exceeds the largest float, about 3.4e38, so the limit is that of the
    // output's type.
    EXPECT_FALSE(ParseNumber("1e50", value));
    EXPECT_EQ(value, 1.0f);
}

// A number too small for a float is still a number, and reads as zero.
TEST(DialogNumberParse, TakesAFloatTooSmallForItAsZero)
{
    float value = 1.0f;
    EXPECT_TRUE(ParseNumber("1e-50", value));
    EXPECT_EQ(value, 0.0f);
    // The same text is within the range of a double, so here the value must survive instead of
    // becoming zero.
    double wide = 0.0;
    EXPECT_TRUE(ParseNumber("1e-50", wide));
    EXPECT_EQ(wide, 1e-50);
}

}
