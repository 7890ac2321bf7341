#pragma once

class CDC;
class CPen;
struct ScreenCalibration;

// Display mode 5: the longest ruler the screen holds, along its diagonal from near the
// top-left corner to the bottom-right one, with a true-size centimetre scale on the
// upper-right side and an inch scale on the lower-left side. Whole units are orange,
// sub-marks blue; the platform clips what falls outside the view.
class CDiagonalRuler {
public:
    // With `growLabels` (a larger print), a label wider than its place grows away from its mark,
    // and a label running past a side of the screen moves onto it.
    static void Draw(CDC& dc, int screenWidth, int screenHeight, double diagonalInches, bool growLabels = false);

private:
    struct Geometry;
    struct Unit;

    static void DrawDiagonal(CDC& dc, const Geometry& geometry, int screenWidth, int screenHeight);
    static Unit UnitPosition(const Geometry& geometry, int screenHeight, int unit);
    static void DrawUnit(CDC& dc, const Geometry& geometry, const Unit& position, int unit, bool growLabels);
    static void DrawSubMarks(CDC& dc, const Geometry& geometry, const Unit& position, int screenHeight);
};
