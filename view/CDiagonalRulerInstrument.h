#pragma once

#include "view/CInstrument.h"
#include "view/ViewMode.h"

// The true-size centimetre and inch scales along the screen's diagonal.
class CDiagonalRulerInstrument : public CInstrument {
public:
    using CInstrument::CInstrument;

    int Mode() const override { return ModeDiagonalRuler; }
    void Draw(CDC& dc) override;
};
