#pragma once

#include "settings/TrueSize.h"

// The rulers' conversion from physical lengths to pixels, derived afresh at every paint
// from the screen's pixel size and its diagonal in inches. The roundings to single
// precision are part of the result: skipping one moves a mark by a pixel.
//
// A diagonal that cannot calibrate anything is taken as the default (CTrueSize::Usable).
struct ScreenCalibration {
    double D; // screen diagonal in pixels
    float S; // height-to-diagonal ratio
    float C; // width-to-diagonal ratio
    float Hin; // screen height in inches
    double Hcm; // screen height in centimetres
    double Hmm; // screen height in millimetres
    float Inv; // reciprocal of the screen height in inches
    float H10; // screen height in tenths of an inch

    ScreenCalibration(int screenWidth, int screenHeight, double diagonalInches);

    static double UsableDiagonal(double diagonalInches) { return CTrueSize::Usable(diagonalInches); }
};
