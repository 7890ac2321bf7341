#pragma once

#include "view/CInstrument.h"
#include "view/ViewMode.h"

// The half-disc protractor with its ray to the last tapped point. Taps that no other
// instrument uses aim it too, so the ray points to the last tap whatever was shown then.
class CProtractorInstrument : public CInstrument {
public:
    using CInstrument::CInstrument;

    int Mode() const override { return ModeProtractor; }
    void Draw(CDC& dc) override;
    bool OnTap(CPoint point) override;

private:
    // Before the first tap the ray points 45 degrees up on the usual screen.
    static constexpr CPoint kFirstRay { 100, 47 };

    CPoint m_ptLastTap { kFirstRay };
};
