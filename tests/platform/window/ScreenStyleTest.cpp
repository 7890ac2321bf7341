#include "platform/window/ScreenStyle.h"

#include "platform/gdi/Palette.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A change of style while the program runs reaches the widgets made before it: their grounds, what
// follows a restyle, and Qt's own palette, which the light style gives back as it was.
TEST(ScreenStyle, AChangeWhileRunningRestylesTheWidgetsAlreadyShown)
{
    const QPalette start = QApplication::palette();
    auto dialog = std::make_unique<QWidget>();
    ScreenStyle::UseGround(dialog.get());
    QWidget bar;
    int restyled = 0;
    ScreenStyle::Follow(&bar, [&restyled] { ++restyled; });
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(restyled, 1);

    ScreenStyle::Apply(Palette::Dark());
    EXPECT_EQ(&Palette::Current(), &Palette::Dark());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(18, 18, 18));
    EXPECT_EQ(dialog->palette().color(QPalette::WindowText), QColor(230, 230, 230));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(18, 18, 18));
    EXPECT_EQ(restyled, 2);
    EXPECT_NE(ScreenStyle::CaptionColour(), QColor(0x0b, 0x3d, 0x91));

    dialog.reset();
    ScreenStyle::Apply(Palette::Dark());
    EXPECT_EQ(restyled, 2) << "the same style again changes nothing";

    ScreenStyle::Apply(Palette::Light());
    EXPECT_EQ(&Palette::Current(), &Palette::Light());
    EXPECT_EQ(QApplication::palette(), start);
    EXPECT_EQ(restyled, 3);
    EXPECT_EQ(ScreenStyle::CaptionColour(), QColor(0x0b, 0x3d, 0x91));
}

}
