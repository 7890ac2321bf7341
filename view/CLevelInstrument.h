#pragma once

#include "measure/CLevelScreen.h"
#include "view/CInstrument.h"
#include "view/ViewMode.h"

// The spirit level from the tilt sensor: polls its screen while it is shown and hands it taps
// and the hardware buttons.
class CLevelInstrument : public CInstrument {
public:
    explicit CLevelInstrument(InstrumentHost& host);

    int Mode() const override { return ModeLevel; }
    // Finds the sensor and starts over with its stored zero; says why and returns false when
    // there is no sensor to read.
    bool Prepare(UINT command) override;
    void OnEnter(int previousMode) override;
    void OnLeave() override;
    void Draw(CDC& dc) override;
    bool OnTap(CPoint point) override;
    bool OnKeyDown(UINT key) override;
    bool OnKeyUp(UINT key) override;
    void OnTimer() override;

private:
    TiltSightLook Look() const;

    CLevelScreen m_screen;
};
