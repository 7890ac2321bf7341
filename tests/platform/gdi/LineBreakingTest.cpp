/*
 * Feeds texts and pixel widths to the line breaker and compares the whole list of lines it
 * returns. Text widths come from a fixed rule passed in as a callback, so the expected breaks
 * depend on no font.
 */
#include "platform/gdi/LineBreaking.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Ten pixels a character, whatever its bytes in UTF-8.
int Measure(const std::string& text)
{
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so 创 takes three bytes but
    // adds only 10 pixels.
    int characters = 0;
    for (const char byte : text)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return 10 * characters;
}

struct BreakCase {
    std::string name;
    std::string text;
    int width;
    // A blank where a line breaks belongs to neither line.
    std::vector<std::string> lines;
};

void PrintTo(const BreakCase& row, std::ostream* out) { *out << row.name; }

class LineBreakingTest : public testing::TestWithParam<BreakCase> { };

TEST_P(LineBreakingTest, BreaksBetweenWordsAndNeverInsideANumber)
{
    EXPECT_EQ(BreakBetweenWords(GetParam().text, GetParam().width, Measure), GetParam().lines);
}

// It has 38 characters, so a width of 380 holds it exactly, while 240 splits it into lines of 170
// and 210.
const std::string kResult = "Height(1000.00cm)->Distance(2034.57cm)";

// A number with its sign or unit runs over the width rather than break: -1234.5678 takes 100
// pixels where only 50 are given.
INSTANTIATE_TEST_SUITE_P(Texts, LineBreakingTest,
    testing::Values(BreakCase { "FitsWhole", kResult, 380, { kResult } },
        BreakCase { "WordsFillEachLine", "Set up the known length with the tree button first.", 200,
            { "Set up the known", "length with the tree", "button first." } },
        BreakCase { "ALengthAndTheOneItGives", kResult, 240, { "Height(1000.00cm)", "->Distance(2034.57cm)" } },
        BreakCase { "ANameAndItsLength", kResult, 150, { "Height", "(1000.00cm)", "->Distance", "(2034.57cm)" } },
        BreakCase { "AnglesAfterTheirComma", "Angle:27.00(T=22.00\",B=-5.00\")", 120,
            { "Angle:27.00", "(T=22.00\",", "B=-5.00\")" } },
        BreakCase { "ASignStaysWithItsNumber", "A=22.00 B=-5.00", 60, { "A=", "22.00", "B=", "-5.00" } },
        BreakCase { "ANumberWiderThanTheLineStandsWhole", "B=-1234.5678", 50, { "B=", "-1234.5678" } },
        BreakCase { "AUnitStaysWithItsNumber", "12.50cm", 30, { "12.50cm" } },
        BreakCase { "APathAfterItsFolders", "No reading: /tmp/gradix/iio:device0/in_accel_x_raw: No such device", 200,
            { "No reading: /tmp/", "gradix/iio:device0/", "in_accel_x_raw: No", "such device" } },
        BreakCase { "CharactersOfManyBytes", "创建注册表失败", 30, { "创建注", "册表失", "败" } },
        BreakCase { "LineFeedsEndLines", "one\ntwo three", 1000, { "one", "two three" } },
        BreakCase { "BlanksAreNoWords", "  ", 100, {} }),
    [](const testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

}
