#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "scales/CCalibrationScreen.h"
#include "scales/CardCalibration.h"
#include "tests/scales/TraceRecords.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

constexpr QRgb kCardBlue = 0xFF0000FF;
// Tall enough for the whole card above OK and Cancel: the edge, drawn last at the display's
// pixels, would otherwise cross them.
constexpr int kTallViewHeight = 400;
// A row of the display's pixels through the card below the instructions, above the controls.
constexpr int kCardRow = 320;

// The calibration screen drawn for a display that shows each screen pixel as 2 x 2 of its own.
QImage DrawnAtRatio2(const CardCalibration& card)
{
    QImage screen(kViewWidth, kTallViewHeight, QImage::Format_RGB32);
    CDC dc(&screen, RGB(255, 255, 255));
    dc.SetDevicePixelRatio(2);
    CCalibrationScreen::Draw(dc, card, 240, 320, kViewWidth, kTallViewHeight);
    return dc.DevicePicture();
}

// The first column of the rightmost blue run on `row`: where the card's right edge starts.
int EdgeColumn(const QImage& picture, int row)
{
    int x = picture.width() - 1;
    while (x >= 0 && picture.pixel(x, row) != kCardBlue)
        --x;
    while (x > 0 && picture.pixel(x - 1, row) == kCardBlue)
        --x;
    return x;
}

TEST(CalibrationScreenAtDisplayPixels, EachArrowMovesTheEdgeByOneDisplayPixel)
{
    CardCalibration card(240, 320, kViewWidth, 3.7, 2);
    for (int arrow = 0; arrow < 3; ++arrow) {
        const QImage picture = DrawnAtRatio2(card);
        ASSERT_EQ(picture.size(), QSize(2 * kViewWidth, 2 * kTallViewHeight));
        EXPECT_EQ(picture.devicePixelRatio(), 2.0);
        EXPECT_EQ(EdgeColumn(picture, kCardRow), card.CardWidth());
        EXPECT_EQ(picture.pixel(card.CardWidth() + 1, kCardRow), kCardBlue);
        EXPECT_NE(picture.pixel(card.CardWidth() + 2, kCardRow), kCardBlue);
        card.Nudge(1);
    }
}

// On a whole screen pixel the finer card looks exactly as the screen's pixels, doubled, draw it.
TEST(CalibrationScreenAtDisplayPixels, AnEdgeOnAScreenPixelLooksAsTheScreenDrawsItDoubled)
{
    CardCalibration fine(240, 320, kViewWidth, 3.7, 2);
    fine.SetCardWidth(400);
    CardCalibration coarse(240, 320, kViewWidth, 3.7);
    coarse.SetCardWidth(200);
    QImage screen(kViewWidth, kTallViewHeight, QImage::Format_RGB32);
    {
        CDC dc(&screen, RGB(255, 255, 255));
        CCalibrationScreen::Draw(dc, coarse, 240, 320, kViewWidth, kTallViewHeight);
    }
    const QImage picture = DrawnAtRatio2(fine);
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            differing += picture.pixel(x, y) != screen.pixel(x / 2, y / 2);
    }
    EXPECT_EQ(differing, 0);
}

// Where a finger works the screen the instructions name its ways, a tap, a slide and the drawn
// OK and Cancel, and no key; elsewhere the keys, as ever. Every line fits the handheld's width.
struct InstructionCase {
    std::string name;
    bool finger;
    std::vector<std::string> named;
    std::vector<std::string> unnamed;
};

void PrintTo(const InstructionCase& row, std::ostream* out) { *out << row.name; }

class CalibrationInstructions : public testing::TestWithParam<InstructionCase> { };

TEST_P(CalibrationInstructions, NameTheWaysThatWorkHere)
{
    CDC dc;
    CCalibrationScreen::Draw(dc, CardCalibration(240, 320, kViewWidth, 3.7), 240, 320, kViewWidth, kViewHeight, nullptr,
        false, GetParam().finger);
    std::string texts;
    for (const std::string& line : dc.Trace()) {
        if (!line.starts_with("text "))
            continue;
        const std::string text = line.substr(line.find('"') + 1, line.size() - line.find('"') - 2);
        EXPECT_LE(dc.GetTextWidth(text), 240) << text;
        texts += text + "\n";
    }
    for (const std::string& word : GetParam().named)
        EXPECT_NE(texts.find(word), std::string::npos) << word << " in " << texts;
    for (const std::string& word : GetParam().unnamed)
        EXPECT_EQ(texts.find(word), std::string::npos) << word << " in " << texts;
}

INSTANTIATE_TEST_SUITE_P(Looks, CalibrationInstructions,
    testing::Values(InstructionCase { "Keys", false, { "arrows", "Enter", "Escape" }, { "finger" } },
        InstructionCase {
            "Finger", true, { "tap", "finger", "slide", "OK", "Cancel" }, { "arrows", "Enter", "Escape" } }),
    [](const testing::TestParamInfo<InstructionCase>& info) { return info.param.name; });

}

// In the larger print a finger's screen gets, the status wraps across the screen, the scale's
// labels stay above its marks, the instructions inside the card and every text above the controls.
TEST(CalibrationScreenInLargePrint, EveryTextKeepsClearOfTheScaleTheCardAndTheControls)
{
    constexpr int kWidth = 360;
    constexpr int kHeight = 640;
    constexpr int kPrint = 20;
    constexpr int kFinger = 37;
    const CardCalibration card(kWidth, kHeight, kWidth, 5.99);
    CDC dc;
    CCalibrationScreen::Draw(dc, card, kWidth, kHeight, kWidth, kHeight, "the display", false, kFinger, kPrint);
    const auto records = DecodeTrace(dc.Trace());
    int cardTop = kHeight;
    int marksTop = kHeight;
    for (const LineRecord& line : LinesOf(records)) {
        if (line.rgb == 0x0000FF && line.y1 == line.y2)
            cardTop = std::min(cardTop, line.y1);
        if (line.rgb == 0x000000 && line.x1 == line.x2)
            marksTop = std::min(marksTop, line.y1);
    }
    const int cardRight = card.CardWidth();
    CFont print;
    ASSERT_TRUE(print.CreatePixelFont(kPrint));
    CDC measure;
    measure.SelectObject(&print);
    int instructions = 0;
    for (const TextRecord& text : TextsOf(records)) {
        const int right = text.rect.left + measure.GetTextWidth(text.text);
        if (text.text == "OK" || text.text == "Cancel")
            continue;
        EXPECT_GE(text.rect.Height(), measure.GetLineHeight()) << text.text;
        EXPECT_LE(right, kWidth) << text.text;
        EXPECT_EQ(CCalibrationScreen::ControlAt({ right - 1, text.rect.bottom - 1 }, kWidth, kHeight, false, kFinger),
            CCalibrationScreen::Control::None)
            << text.text;
        if (text.rect.top < cardTop) {
            EXPECT_LE(text.rect.bottom, marksTop) << text.text;
            continue;
        }
        ++instructions;
        EXPECT_LT(right, cardRight) << text.text;
    }
    EXPECT_GT(instructions, 0);
    EXPECT_LT(marksTop, cardTop);
    EXPECT_LT(cardTop, kHeight);
}
