/*
 * Checks how a button's extent grows to a minimum side and where its label then lands, by drawing
 * it at a fixed corner and comparing the last entry of the drawing trace.
 */
#include "platform/gdi/DrawnButton.h"
#include "platform/gdi/CDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ButtonRow {
    const char* name;
    int minimumSide;
    CRect extent;
    std::string label;
};

void PrintTo(const ButtonRow& row, std::ostream* out) { *out << row.name; }

class DrawnButtonTest : public testing::TestWithParam<ButtonRow> { };

// A button grows only where a finger needs it, and its label stays in the middle of its height.
TEST_P(DrawnButtonTest, GrowsToTheMinimumSideWithItsLabelCentred)
{
    const CRect extent = DrawnButton::Extent(64, 24, GetParam().minimumSide);
    EXPECT_EQ(extent, GetParam().extent);
    CDC dc;
    // The right and bottom passed are one less than left plus width and top plus height: 64 wide
    // from 10 ends at 73.
    DrawnButton::Draw(dc, { 10, 20, 10 + extent.Width() - 1, 20 + extent.Height() - 1 }, "OK", 4);
    // back() needs at least one entry, so an empty trace ends the test here.
    ASSERT_FALSE(dc.Trace().empty());
    EXPECT_EQ(dc.Trace().back(), GetParam().label);
}

// With a minimum of 38 the box runs from 20 to 57 and the text from 30 to 46, leaving 10 above and
// 11 below.
INSTANTIATE_TEST_SUITE_P(Sides, DrawnButtonTest,
    testing::Values(ButtonRow { "Desktop", 0, { 0, 0, 64, 24 }, "text 14 24 73 40 32 000000 \"OK\"" },
        ButtonRow { "SmallerThanTheButton", 20, { 0, 0, 64, 24 }, "text 14 24 73 40 32 000000 \"OK\"" },
        ButtonRow { "PhoneAt38Pixels", 38, { 0, 0, 64, 38 }, "text 14 30 73 46 32 000000 \"OK\"" },
        ButtonRow { "WiderThanTheButton", 80, { 0, 0, 80, 80 }, "text 14 51 89 67 32 000000 \"OK\"" },
        ButtonRow { "NegativeCountsAsNone", -5, { 0, 0, 64, 24 }, "text 14 24 73 40 32 000000 \"OK\"" }),
    [](const auto& info) { return std::string(info.param.name); });

}
