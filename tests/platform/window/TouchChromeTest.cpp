/*
 * Checks how a row's width is shared out: the first entry, the label, keeps its natural width, and
 * the tools after it are capped at an equal share of the rest.
 */
#include "platform/window/TouchChrome.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct RowCase {
    std::string name;
    std::vector<int> natural;
    int available;
    std::vector<int> widths;
};

// GoogleTest finds this by argument-dependent lookup and names the row in a failure instead of
// dumping its bytes.
void PrintTo(const RowCase& row, std::ostream* out) { *out << row.name; }

class FitRowTest : public testing::TestWithParam<RowCase> { };

TEST_P(FitRowTest, EveryControlShowsAndTheLabelStaysWhole)
{
    EXPECT_EQ(TouchChrome::FitRow(GetParam().natural, GetParam().available), GetParam().widths);
}

// Options and six finger-sized tools of 38 pixels: 286 in all.
const std::vector<int> kFingerRow { 58, 38, 38, 38, 38, 38, 38 };

// One pixel short leaves 285 - 58 = 227 for six tools: 37 each, rounded down, with 5 unspent. A
// narrower tool still counts as a full sharer: (238 - 58) / 6 = 30, and its spare 10 pixels go to
// no other. Row names become test names, so keep them unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Rows, FitRowTest,
    testing::Values(RowCase { "RoomToSpare", kFingerRow, 353, kFingerRow },
        RowCase { "JustFits", kFingerRow, 286, kFingerRow },
        RowCase { "OnePixelShort", kFingerRow, 285, { 58, 37, 37, 37, 37, 37, 37 } },
        RowCase {
            "ElevenAndAHalfMillimetreTools", { 70, 62, 62, 62, 62, 62, 62 }, 353, { 70, 47, 47, 47, 47, 47, 47 } },
        RowCase { "NarrowerToolsKeepTheirWidth", { 58, 20, 38, 38, 38, 38, 38 }, 238, { 58, 20, 30, 30, 30, 30, 30 } },
        RowCase { "NoRoomLeavesAPixelEach", kFingerRow, 40, { 58, 1, 1, 1, 1, 1, 1 } },
        RowCase { "ALoneLabelIsNeverCut", { 58 }, 20, { 58 } }),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

}
