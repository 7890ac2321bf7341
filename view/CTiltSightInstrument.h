#pragma once

#include "measure/CTiltSightScreen.h"
#include "view/CInstrument.h"
#include "view/ViewMode.h"

// The sight-line meter's angles from the tilt sensor: polls its screen while it is shown and
// hands it taps and the hardware buttons.
class CTiltSightInstrument : public CInstrument {
public:
    explicit CTiltSightInstrument(InstrumentHost& host);

    int Mode() const override { return ModeTiltSight; }
    // Finds the sensor and starts a new sight from the stored settings; says why and returns
    // false when there is no sensor to read.
    bool Prepare(UINT command) override;
    void OnEnter(int previousMode) override;
    void OnLeave() override;
    void Draw(CDC& dc) override;
    bool OnTap(CPoint point) override;
    bool OnKeyDown(UINT key) override;
    bool OnKeyUp(UINT key) override;
    void OnTimer() override;

private:
    // Where a finger works the screen, the print grows for arm's length and Undo is drawn.
    TiltSightLook Look() const;

    CTiltSightScreen m_screen;
};
