#pragma once

#include <QSize>

#include <vector>

class QAbstractScrollArea;
class QMenu;
class QWidget;

// The platform's controls and bars at the size TouchTargetPixels() asks for; where it is 0
// (a desktop, a headless run) each keeps its own size. Platform-internal.
namespace TouchChrome {

// The height of a bar that is `desktopHeight` pixels on a desktop, holding controls of the
// touch size with a pixel to spare above and below.
int BarHeight(int desktopHeight);

// The pixel size of a text that is `desktopPixelSize` on a desktop: where a finger works the
// screen, large enough for digits TouchTarget::kArmsLengthDigitMm tall.
int TextPixelSize(int desktopPixelSize);

// At least the touch size across and down.
QSize AtLeastTouchSize(QSize size);
void FitControl(QWidget* control);

// The side of a picture that is `desktopSide` pixels on a desktop, in a control of the touch size.
int PictureSide(int desktopSide);

// The widths of a row of controls that must all show in `available` pixels: their natural
// widths where they fit; else the first keeps its width (a label) and the rest share what it
// leaves, each as wide as the others, none wider than it was nor narrower than one pixel.
std::vector<int> FitRow(const std::vector<int>& natural, int available);

// Gives the area's scroll bars the touch size's width.
void FitScrollBars(QAbstractScrollArea* area);

// Gives the menu's items (not its separators) the touch size's height.
void FitMenu(QMenu* menu);

}
