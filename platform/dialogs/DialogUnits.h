#pragma once

#include <QFont>
#include <QRect>

#include <string>

// The font of a dialog template: "System" is the handheld's dialog face, and one point
// is one device pixel, which lets the 10-point templates fit a 240 x 294 work area.
QFont DialogFont(const std::string& face, int pointSize);

// Dialog units of a font: a quarter of its average character width across, an eighth of
// its height down, rounded to whole pixels as the handheld's dialog manager does.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int ToPixelsX(int units) const { return Scale(units, m_nBaseX, kQuartersPerChar); }
    int ToPixelsY(int units) const { return Scale(units, m_nBaseY, kEighthsPerLine); }
    QRect ToPixels(int x, int y, int cx, int cy) const;

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }

private:
    static constexpr int kQuartersPerChar = 4;
    static constexpr int kEighthsPerLine = 8;

    // units * base / divisor, rounded to the nearest pixel; template units are never negative.
    static int Scale(int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; }

    int m_nBaseX;
    int m_nBaseY;
};
