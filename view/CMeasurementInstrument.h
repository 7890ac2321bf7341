#pragma once

#include "measure/CMeasurement.h"
#include "view/CInstrument.h"
#include "view/ViewMode.h"

// The sight-line meter: asks for the settings a measurement starts with, and hands the
// measurement the device screen's size, the taps, drags, direction keys and button 2.
class CMeasurementInstrument : public CInstrument {
public:
    using CInstrument::CInstrument;

    int Mode() const override { return ModeMeasure; }
    // A new measurement asks for its settings first; starting again takes the stored ones.
    bool Prepare(UINT command) override;
    void Draw(CDC& dc) override;
    bool OnTap(CPoint point) override;
    void OnDrag(CPoint point) override;
    void OnLift() override { m_measurement.OnLift(); }
    bool OnKeyDown(UINT key) override;
    bool OnKeyUp(UINT key) override;
    void OnResize() override { m_measurement.OnResize(Host().Area().screen); }

private:
    // Where a finger works the screen, how near the newest point a press takes hold of it.
    int GrabRadius() const;

    CMeasurement m_measurement;
};
