#pragma once

#include "measure/CSightSolver.h"
#include "platform/gdi/CDC.h"
#include "settings/MountainSettings.h"

#include <string>

// Measurement mode: paints the tapped points, the two sight lines across the screen, the
// known length and, once both lines stand, the result and the angles; turns taps, direction
// keys and the undo button into solver calls answered with sounds. Keeps no state of its
// own, so the view may build one around its solver and settings for every message.
class CMeasurementScreen {
public:
    CMeasurementScreen(CSightSolver& solver, const MountainSettings& settings);

    // The screen's width and height are the whole device screen's, not the client area's.
    void Draw(CDC& dc, int screenWidth, int screenHeight);
    void OnTap(CPoint point);
    // Left, up, right and down (0x25 to 0x28) move the newest point one pixel; others do nothing.
    void OnDirectionKey(UINT virtualKey);
    // Application button 2 released: takes back the newest point.
    void OnUndo();

private:
    void DrawKnownLength(CDC& dc);
    void DrawResult(CDC& dc);

    CSightSolver& m_solver;
    const MountainSettings& m_settings;
};
