#pragma once

#include "measure/CMeasurementScreen.h"
#include "measure/CSightSolver.h"
#include "platform/core/CSize.h"
#include "settings/MountainSettings.h"

#include <optional>

// One sight-line measurement: the solver, the settings it was started with and so the points
// tapped so far, and a finger's hold on the newest point. Taps, drags, direction keys and the
// drawn Undo act on it; sizes are the device screen's, and the view's height for the Undo.
// `fingerPixels` is the side a finger's controls need: 0 where no finger works the screen.
class CMeasurement {
public:
    // Seeds the solver with the known length, clears the points and places manual sight lines.
    void Start(const MountainSettings& settings, CSize screen);
    // Its texts in print of `printSize` pixels where a finger works the screen; 0 keeps the handheld's.
    void Draw(CDC& dc, CSize screen, int viewHeight, int fingerPixels, int printSize);
    // A tap on the drawn Undo takes back the newest point; any other places one. Where a finger
    // works the screen, a press `grabRadius` pixels or nearer the newest point takes hold of it.
    void OnTap(CPoint point, int viewHeight, int fingerPixels, int grabRadius);
    // The finger holding the newest point moved: false when none holds it.
    bool OnDrag(CPoint point);
    void OnLift() { m_drag.reset(); }
    void OnDirectionKey(UINT key);
    void TakeBack();
    // Sight lines placed from typed angles, and untouched since, are placed again for `screen`.
    void OnResize(CSize screen);

private:
    // Whether a press takes hold of the newest point.
    bool Grabs(CPoint point, bool wasComplete, int grabRadius) const;
    // Runs one input on the screen; a point it moves, adds or takes back is the user's own.
    template<typename Input> void Change(Input input);

    CSightSolver m_solver;
    MountainSettings m_settings;
    CMeasurementScreen m_screen { m_solver, m_settings };
    // Where the finger holding the newest point was last; empty when no finger holds it.
    std::optional<CPoint> m_drag;
    // Whether the sight lines are still as the set-up placed them from typed angles.
    bool m_bTypedLinesUntouched { false };
};
