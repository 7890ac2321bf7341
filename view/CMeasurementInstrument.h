#pragma once

#include "measure/CMeasurementScreen.h"
#include "measure/CSightSolver.h"
#include "settings/MountainSettings.h"
#include "view/CInstrument.h"
#include "view/ViewMode.h"

// The sight-line meter: owns the solver, the settings it was started with and so the points
// tapped so far; taps, direction keys and button 2 go to its screen.
class CMeasurementInstrument : public CInstrument {
public:
    using CInstrument::CInstrument;

    int Mode() const override { return ModeMeasure; }
    // A new measurement asks for its settings first; starting again takes the stored ones.
    bool Prepare(UINT command) override;
    void Draw(CDC& dc) override;
    bool OnTap(CPoint point) override;
    bool OnKeyDown(UINT key) override;
    bool OnKeyUp(UINT key) override;
    void OnResize() override;

private:
    // Seeds the solver with the known length, clears the points and places manual sight lines.
    void Start(const MountainSettings& settings);

    // Runs one input on the screen; a point it moves, adds or takes back is the user's own.
    template<typename Input> void Change(Input input);

    CSightSolver m_solver;
    MountainSettings m_settings;
    CMeasurementScreen m_screen { m_solver, m_settings };
    // Whether the sight lines are still as the set-up placed them from typed angles.
    bool m_bTypedLinesUntouched { false };
};
