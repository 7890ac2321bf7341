#pragma once

#include <QFont>
#include <QRect>

#include <string>

// The font of a dialog template: "System" is the handheld's dialog face, and one point
// is one device pixel, which lets the 10-point templates fit a 240 x 294 work area.
QFont DialogFont(const std::string& face, int pointSize);

// How much a dialog's layout grows along each axis, in sixteenths, so that its controls suit
// a finger; kWhole keeps the layout as it is.
struct DialogStretch {
    static constexpr int kWhole = 16;
    int x { kWhole };
    int y { kWhole };
};

// Dialog units of a font: a quarter of its average character width across, an eighth of
// its height down, rounded to whole pixels as the handheld's dialog manager does; both
// stretched as `stretch` asks.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font, DialogStretch stretch = {});

    int ToPixelsX(int units) const { return Scale(units, m_nBaseX * m_stretch.x, kQuartersPerChar * kWhole); }
    int ToPixelsY(int units) const { return Scale(units, m_nBaseY * m_stretch.y, kEighthsPerLine * kWhole); }
    QRect ToPixels(int x, int y, int cx, int cy) const;

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }

private:
    static constexpr int kQuartersPerChar = 4;
    static constexpr int kEighthsPerLine = 8;
    static constexpr int kWhole = DialogStretch::kWhole;

    // units * base / divisor, rounded to the nearest pixel; template units are never negative.
    static int Scale(int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; }

    int m_nBaseX;
    int m_nBaseY;
    DialogStretch m_stretch;
};
