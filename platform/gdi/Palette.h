#pragma once

#include "platform/core/Types.h"

// The drawn screens' colours, in one place: the light style (black on white) and the dark
// style (light marks on a dark ground). One is in use at a time; a paint takes it once.
struct Palette {
    // What shows where nothing is drawn, and behind every text.
    COLORREF ground;
    // Texts, the rulers' and the protractor's marks, outlines.
    COLORREF ink;
    // The measurement's sight lines and points, the protractor's ray, warnings.
    COLORREF red;
    // A steady sight, a level reading.
    COLORREF green;
    // The diagonal ruler's centimetre and inch scales.
    COLORREF centimetreMarks;
    COLORREF inchMarks;
    // The calibration's bank card.
    COLORREF card;
    // The level's bubble while it is not level.
    COLORREF bubble;
    // The drawn buttons' outlines and labels.
    COLORREF controls;

    static const Palette& Light();
    static const Palette& Dark();
    bool IsDark() const;

    // The palette in use; the light one until another is chosen.
    static const Palette& Current();
    static void Use(const Palette& palette);
};
