#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <functional>

class QWidget;
struct Palette;

// The widgets' side of the program's palette: the dialogs' and screens' ground, the bars and the
// captions. In the light palette each is as it has always been (white grounds, Qt's own palette);
// the dark one gives them a dark palette. A change repaints every window.
namespace ScreenStyle {

// The ground of a screen, a dialog or a message: white, or dark with light text.
QPalette GroundPalette();
// The command bar's colours: its ground and bottom line, its buttons' ground, and their text
// (invalid where Qt's own palette gives it).
struct CommandBarColours {
    QColor ground;
    QColor line;
    QColor button;
    QColor pressed;
    QColor text;
};
CommandBarColours BarColours();
// The style sheet of the bar's menus: their ground and bottom line in the bar's colours.
QString CommandBarMenuSheet();
// A dialog's caption text.
QColor CaptionColour();

// Calls `restyle` now and again after every change of palette, for as long as `widget` lives.
void Follow(QWidget* widget, std::function<void()> restyle);
// Gives `widget` the ground palette, now and after every change.
void UseGround(QWidget* widget);

// Chooses `palette` for the drawn screens and the widgets, and repaints every widget.
void Apply(const Palette& palette);

}
