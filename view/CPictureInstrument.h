#pragma once

#include "view/CInstrument.h"
#include "view/ViewMode.h"

// The start picture, shown until the first tool is chosen.
class CPictureInstrument : public CInstrument {
public:
    using CInstrument::CInstrument;

    int Mode() const override { return ModePicture; }
    void Draw(CDC& dc) override;
};
