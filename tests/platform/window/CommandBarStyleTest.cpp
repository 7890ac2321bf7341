/*
 * Holds CommandBarStyle to the look of the style sheets below by drawing the same button both ways
 * and comparing the images. For each table row the fixture applies the light or dark palette, and
 * Dress gives both buttons equal content and state. The sheet is set on the parent and reaches its
 * button from there, while the style is set on the other button directly. The widgets are never
 * shown, as grab() renders hidden ones too.
 */
#include "platform/window/CommandBarStyle.h"

#include "platform/gdi/DefaultFont.h"
#include "platform/gdi/Palette.h"
#include "platform/window/ScreenStyle.h"

#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The sheets the bar's buttons were drawn with before: their look, to the pixel.
const char* const kLightSheet = "QWidget { background: #e4e4e4; border-bottom: 1px solid #808080; }"
                                "QToolButton { border: none; padding: 1px 3px; }"
                                "QToolButton:pressed, QToolButton:checked { background: #b8c8e8; }";
const char* const kDarkSheet = "QWidget { background: #2a2a2a; border-bottom: 1px solid #5a5a5a; }"
                               "QToolButton { border: none; padding: 1px 3px; background: #d8d8d8; color: #000000; }"
                               "QToolButton:pressed, QToolButton:checked { background: #8fa8d8; }";

struct ButtonCase {
    const char* name;
    bool dark;
    bool withMenu;
    bool down;
    bool checked;
};

void PrintTo(const ButtonCase& row, std::ostream* out) { *out << row.name; }

// Filled with one opaque colour at exactly the icon size, so no scaling is needed and a shift or
// tint of the picture shows up as differing pixels.
QPixmap Picture()
{
    QPixmap picture(16, 16);
    picture.fill(QColor(0x20, 0x80, 0x40));
    return picture;
}

void Dress(QToolButton& button, const ButtonCase& row, QMenu& menu)
{
    button.setAutoRaise(true);
    button.setFont(DefaultFont());
    button.setFixedHeight(24);
    if (row.withMenu) {
        button.setText("Options");
        button.setPopupMode(QToolButton::InstantPopup);
        // The button does not take ownership of the menu, so the caller's menu has to outlive it.
        button.setMenu(&menu);
    } else {
        button.setIcon(QIcon(Picture()));
        button.setIconSize(QSize(16, 16));
    }
    // Must come before setChecked, which has no effect on a button that is not checkable.
    button.setCheckable(row.checked);
    button.setChecked(row.checked);
    // Gives the pressed look without a mouse event, so the instant popup menu does not open.
    button.setDown(row.down);
}

class CommandBarStyleLook : public testing::TestWithParam<ButtonCase> {
protected:
    void SetUp() override { ScreenStyle::Apply(GetParam().dark ? Palette::Dark() : Palette::Light()); }
    // The applied screen style outlives the test, so a dark row must not leave its palette to the
    // tests that follow.
    void TearDown() override { ScreenStyle::Apply(Palette::Light()); }
};

// A button drawn by the style is the one a style sheet drew: the same size, the same pixels.
TEST_P(CommandBarStyleLook, DrawsWhatTheSheetDrew)
{
    const ButtonCase& row = GetParam();
    QWidget sheetBar;
    sheetBar.setStyleSheet(row.dark ? kDarkSheet : kLightSheet);
    QMenu sheetMenu;
    // Declared after its parent and its menu and so destroyed before them; a parent destroyed
    // first would try to delete this stack object.
    QToolButton sheetButton(&sheetBar);
    Dress(sheetButton, row, sheetMenu);

    QWidget bar;
    // Declared before the button because setStyle does not take ownership, and the button needs
    // the style until it is gone.
    CommandBarStyle style;
    QMenu menu;
    QToolButton button(&bar);
    button.setStyle(&style);
    Dress(button, row, menu);

    // Fatal, because the images can be compared pixel by pixel only at equal size. The height is
    // fixed at 24, so the resize below takes just the width from the hint.
    ASSERT_EQ(button.sizeHint(), sheetButton.sizeHint());
    sheetButton.resize(sheetButton.sizeHint());
    button.resize(button.sizeHint());
    const QImage expected = sheetButton.grab().toImage();
    const QImage drawn = button.grab().toImage();
    ASSERT_EQ(drawn.size(), expected.size());
    // Counts the mismatches, each comparison adding 0 or 1, so a failure reports one number
    // instead of one message per pixel.
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += drawn.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CommandBarStyleLook,
    testing::Values(ButtonCase { "LightPicture", false, false, false, false },
        ButtonCase { "LightPicturePressed", false, false, true, false },
        ButtonCase { "LightPictureChecked", false, false, false, true },
        ButtonCase { "LightMenu", false, true, false, false },
        ButtonCase { "LightMenuPressed", false, true, true, false },
        ButtonCase { "DarkPicture", true, false, false, false },
        ButtonCase { "DarkPicturePressed", true, false, true, false },
        ButtonCase { "DarkMenu", true, true, false, false }, ButtonCase { "DarkMenuPressed", true, true, true, false }),
    [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}
