#pragma once

#include "settings/TrueSize.h"

// The rulers' conversion from physical lengths to pixels, derived afresh at every paint
// from the screen's pixel size and its diagonal in inches. The roundings to single
// precision are part of the result: skipping one moves a mark by a pixel.
//
// A diagonal that cannot calibrate anything is taken as the default (CTrueSize::Usable).
struct ScreenCalibration {
    double diagonalPixels;
    // The sine and cosine of the diagonal's slope.
    float heightPerDiagonal;
    float widthPerDiagonal;
    // The screen's height in inches, centimetres and millimetres, the reciprocal of its inches,
    // and its height in tenths of an inch.
    float heightInches;
    double heightCentimetres;
    double heightMillimetres;
    float reciprocalHeightInches;
    float heightTenthInches;

    ScreenCalibration(int screenWidth, int screenHeight, double diagonalInches);

    static double UsableDiagonal(double diagonalInches) { return CTrueSize::Usable(diagonalInches); }
};
