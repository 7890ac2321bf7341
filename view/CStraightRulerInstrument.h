#pragma once

#include "view/CInstrument.h"
#include "view/ViewMode.h"

// The true-size centimetre and inch scales down the screen's edges.
class CStraightRulerInstrument : public CInstrument {
public:
    using CInstrument::CInstrument;

    int Mode() const override { return ModeRuler; }
    void Draw(CDC& dc) override;
};
