#pragma once

#include "measure/CSightSolver.h"
#include "measure/TapOutcome.h"
#include "platform/gdi/CDC.h"
#include "settings/MountainSettings.h"

#include <optional>
#include <string>

// Measurement mode: paints the tapped points, the two sight lines across the screen, the
// known length and, once both lines stand, the result and the angles; turns taps, direction
// keys and the undo button into solver calls answered with sounds. Keeps no state of its
// own: it works on the solver and settings of the measurement that holds it.
class CMeasurementScreen {
public:
    CMeasurementScreen(CSightSolver& solver, const MountainSettings& settings);

    // The screen's width and height are the whole device screen's, not the client area's. With
    // a `printSize`, the texts take that font, wrapped to the width, one below the other.
    void Draw(CDC& dc, int screenWidth, int screenHeight, int printSize = 0);
    void OnTap(CPoint point);
    // Left, up, right and down (0x25 to 0x28) move the newest point one pixel; others do nothing.
    void OnDirectionKey(UINT virtualKey);
    // Application button 2 released: takes back the newest point.
    void OnUndo();

    // Where a finger works the screen (`fingerPixels`, the side its controls need, is not 0), a
    // drawn Undo does what button 2 does while there is a point to take back. It sits in the view's bottom left
    // corner, below where the sight lines meet at the eye, where no point is usually tapped.
    void DrawUndo(CDC& dc, int viewHeight, int fingerPixels) const;
    bool UndoAt(CPoint tap, int viewHeight, int fingerPixels) const;
    // Whether `point` lies `radius` pixels or nearer to the newest point.
    bool NearNewest(CPoint point, int radius) const;
    // Moves the newest point by the pixels a drag crossed from `from` to `to`, one direction
    // key's nudge per pixel.
    void DragNewest(CPoint from, CPoint to);

private:
    TapOutcome AddPoint(CPoint point);
    // Where the texts go: the handheld's rows, or rows as tall as a larger print wraps to.
    struct TextRows {
        int printSize;
        int width;
    };

    void DrawKnownLength(CDC& dc, TextRows rows);
    void DrawResult(CDC& dc, TextRows rows);
    std::optional<CRect> UndoRect(int viewHeight, int fingerPixels) const;

    CSightSolver& m_solver;
    const MountainSettings& m_settings;
};
