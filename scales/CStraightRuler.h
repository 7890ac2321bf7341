#pragma once

#include "platform/core/PixelLength.h"

class CDC;
struct ScreenCalibration;

// Display mode 1: a true-size centimetre scale down the left edge and an inch scale in
// tenths down the right edge, both with their zero 10 pixels below the top. Drawn with
// the context's own pen and font; the platform clips what falls outside the view.
class CStraightRuler {
public:
    // With `growLabels` (a larger print), a label wider than its place grows away from its marks.
    static void Draw(CDC& dc, int screenWidth, int screenHeight, double diagonalInches, bool growLabels = false);
    // Drawn to `pixel` where no diagonal is stated for the screen: a strip on a display.
    static void Draw(CDC& dc, int screenWidth, int screenHeight, PixelLength pixel)
    {
        Draw(dc, screenWidth, screenHeight, pixel.DiagonalInches(screenWidth, screenHeight));
    }

private:
    struct Unit;

    static Unit UnitPosition(const ScreenCalibration& calibration, int screenHeight, int unit);
    static void DrawUnit(CDC& dc, const Unit& position, int screenWidth, int unit, bool growLabels);
    static void DrawSubMarks(
        CDC& dc, const ScreenCalibration& calibration, const Unit& position, int screenWidth, int screenHeight);
};
