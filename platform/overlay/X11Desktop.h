#pragma once

class QPoint;
class QRegion;
class QWindow;

// What the X server's desktop offers an overlay. Each does nothing off X11.
namespace X11Desktop {

// Whether a compositing manager owns the screen's _NET_WM_CM_Sn selection.
bool CompositorRunning();
// Makes only `region` of the shown `window` take the pointer; the rest passes presses to the
// windows below while still showing its picture (unlike a bounding shape, which cuts it away).
void SetInputShape(const QWindow& window, const QRegion& region);
// Hands the shown `window` to the window manager's move, as if the left button went down at
// `pressed` (global, in Qt's pixels) and the pointer moved on from there; false where it cannot.
bool StartMove(const QWindow& window, const QPoint& pressed);

}
