#pragma once

class QWidget;

// The display's own pixels along one pixel of `widget`, where the window system draws it at a
// whole number above 1 of them and the zoom (Qt's own scale factor) does not enlarge it; 1
// everywhere else, headless included.
int WholeDevicePixelRatio(const QWidget& widget);
