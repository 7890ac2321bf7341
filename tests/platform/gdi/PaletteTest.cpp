#include "platform/gdi/Palette.h"

#include "platform/gdi/CDC.h"

#include "tests/platform/gdi/DrawingTestImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// The relative luminance and contrast ratio of the web's accessibility rules.
double Luminance(COLORREF colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(colour)) + 0.7152 * channel(GetGValue(colour))
        + 0.0722 * channel(GetBValue(colour));
}

double Contrast(COLORREF a, COLORREF b)
{
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

class PaletteColours : public testing::TestWithParam<const Palette*> { };

// Every mark and text reads against its ground, and the measurement's red and green are told
// apart by their brightness too, not by hue alone.
TEST_P(PaletteColours, EveryMarkReadsOnTheGround)
{
    const Palette& palette = *GetParam();
    for (COLORREF mark : { palette.ink, palette.red, palette.green, palette.centimetreMarks, palette.inchMarks,
             palette.card, palette.controls })
        EXPECT_GE(Contrast(mark, palette.ground), 3.0) << std::hex << mark;
    EXPECT_GE(Contrast(palette.ink, palette.ground), 7.0);
    EXPECT_NE(palette.red, palette.green);
    EXPECT_GE(Contrast(palette.red, palette.green), 1.2);
}

INSTANTIATE_TEST_SUITE_P(Styles, PaletteColours, testing::Values(&Palette::Dark()));

TEST(Palette, OnlyTheDarkOneIsDarkAndTheLightOneIsInUseUntilChosen)
{
    EXPECT_FALSE(Palette::Light().IsDark());
    EXPECT_TRUE(Palette::Dark().IsDark());
    EXPECT_EQ(&Palette::Current(), &Palette::Light());
    Palette::Use(Palette::Dark());
    EXPECT_EQ(&Palette::Current(), &Palette::Dark());
    Palette::Use(Palette::Light());
}

// A paint in the dark palette shows its ground where nothing is drawn and behind a text, and
// draws with its ink until told otherwise; nothing white is left anywhere.
TEST(PalettePaint, TheDarkGroundAndInkReplaceWhiteAndBlack)
{
    const Palette& dark = Palette::Dark();
    QImage image = WhiteImage(60, 30);
    {
        CDC dc(&image, dark);
        dc.MoveTo(0, 25);
        dc.LineTo(50, 25);
        CRect rect { 5, 2, 55, 20 };
        dc.DrawText("W8", &rect, DT_SINGLELINE);
        EXPECT_EQ(dc.Trace().front(), "line 0 25 50 25 solid e6e6e6");
        EXPECT_EQ(dc.Colours().red, dark.red);
    }
    EXPECT_EQ(image.pixel(59, 0), Rgb(dark.ground));
    EXPECT_EQ(image.pixel(10, 25), Rgb(dark.ink));
    std::set<QRgb> text;
    for (int y = 2; y < 20; ++y)
        for (int x = 5; x < 55; ++x)
            text.insert(image.pixel(x, y));
    EXPECT_FALSE(text.contains(qRgb(255, 255, 255)));
    EXPECT_TRUE(text.contains(Rgb(dark.ground)));
    EXPECT_GT(text.size(), 2u);
}

}
