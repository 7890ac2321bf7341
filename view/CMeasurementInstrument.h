#pragma once

#include "measure/CMeasurementScreen.h"
#include "measure/CSightSolver.h"
#include "settings/MountainSettings.h"
#include "view/CInstrument.h"
#include "view/ViewMode.h"

#include <optional>

// The sight-line meter: owns the solver, the settings it was started with and so the points
// tapped so far; taps, drags, direction keys, button 2 and the drawn Undo go to its screen.
class CMeasurementInstrument : public CInstrument {
public:
    using CInstrument::CInstrument;

    int Mode() const override { return ModeMeasure; }
    // A new measurement asks for its settings first; starting again takes the stored ones.
    bool Prepare(UINT command) override;
    void Draw(CDC& dc) override;
    bool OnTap(CPoint point) override;
    void OnDrag(CPoint point) override;
    void OnLift() override { m_drag.reset(); }
    bool OnKeyDown(UINT key) override;
    bool OnKeyUp(UINT key) override;
    void OnResize() override;

private:
    // Seeds the solver with the known length, clears the points and places manual sight lines.
    void Start(const MountainSettings& settings);

    void TakeBack();
    // Where a finger works the screen, whether a press takes hold of the newest point.
    bool Grabs(CPoint point, bool wasComplete) const;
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
