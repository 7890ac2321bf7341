#pragma once

#include "scales/CardCalibration.h"
#include "settings/TrueSize.h"
#include "view/CInstrument.h"
#include "view/ViewMode.h"

#include <optional>

// Fitting a bank card to the screen: owns the card being fitted and the mode to return to.
// OK stores the diagonal the card gives; Cancel, or choosing any other tool, drops it.
class CCalibrationInstrument : public CInstrument {
public:
    using CInstrument::CInstrument;

    int Mode() const override { return ModeCalibrate; }
    void OnEnter(int previousMode) override;
    void OnLeave() override { m_card.reset(); }
    void OnResize() override;
    void Draw(CDC& dc) override;
    bool OnTap(CPoint point) override;
    void OnDrag(CPoint point) override;
    void OnLift() override { m_bDragging = false; }
    bool OnKeyDown(UINT key) override;
    bool OnKeyUp(UINT key) override;

private:
    void PlaceCard();
    bool OffersDisplaySize() const;
    void Confirm();
    void UseDisplaySize();
    // Takes a size that was stored, or says that the save failed and stays.
    void Adopt(const std::optional<TrueSize>& stored);
    void End();

    std::optional<CardCalibration> m_card;
    int m_nReturnMode { ModePicture };
    // The stylus went down on the card's side, not on OK or Cancel: moving it moves the edge.
    bool m_bDragging { false };
};
