#include "platform/gdi/CDC.h"
#include "scales/CCalibrationScreen.h"
#include "scales/CardCalibration.h"
#include "tests/scales/TraceRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Control = CCalibrationScreen::Control;

constexpr int kViewWidth = 240;
constexpr int kViewHeight = 268;

// Taps on the bottom row of a 240 x 268 view: Cancel from x 172, OK from 104, "Display size"
// from 4 to 99 where it is offered.
struct TapRow {
    const char* name;
    CPoint tap;
    bool displaySize;
    Control control;
};

class CalibrationScreenControls : public testing::TestWithParam<TapRow> { };

TEST_P(CalibrationScreenControls, TheTapFindsTheControlDrawnUnderIt)
{
    const TapRow& row = GetParam();
    EXPECT_EQ(CCalibrationScreen::ControlAt(row.tap, kViewWidth, kViewHeight, row.displaySize), row.control);

    CDC dc(nullptr);
    CCalibrationScreen::Draw(dc, CardCalibration(240, 320, kViewWidth, 3.7), 240, 320, kViewWidth, kViewHeight,
        "the display", row.displaySize);
    const auto texts = TextsOf(DecodeTrace(dc.Trace()));
    const auto label = std::ranges::find(texts, std::string("Display size"), &TextRecord::text);
    EXPECT_EQ(label != texts.end(), row.displaySize);
    if (label != texts.end() && row.control == Control::DisplaySize) {
        EXPECT_TRUE(label->rect.left <= row.tap.x && row.tap.x <= label->rect.right);
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, CalibrationScreenControls,
    testing::Values(TapRow { "Cancel", { 200, 250 }, true, Control::Cancel },
        TapRow { "Ok", { 120, 250 }, true, Control::Ok },
        TapRow { "DisplaySizeOffered", { 40, 250 }, true, Control::DisplaySize },
        TapRow { "DisplaySizeNotOffered", { 40, 250 }, false, Control::None },
        TapRow { "BetweenOkAndDisplaySize", { 101, 250 }, true, Control::None },
        TapRow { "AboveTheRow", { 40, 200 }, true, Control::None }),
    [](const auto& info) { return std::string(info.param.name); });

}
