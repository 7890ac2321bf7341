#pragma once

#include "platform/core/Diagonal.h"
#include "platform/core/DisplayFacts.h"

// How long one pixel is. Made from a screen's diagonal in inches it keeps that diagonal as given,
// since the rulers' arithmetic starts from it bit for bit; any other screen's diagonal follows.
class PixelLength {
public:
    // A screen whose diagonal of `pixels` pixels is `inches` long.
    static PixelLength OfDiagonal(double inches, double pixels) { return { inches, pixels }; }
    // A pixel `millimetres` long (a display's record or report), seen on a screen whose diagonal
    // is `pixels` pixels.
    static PixelLength OfMillimetres(double millimetres, double pixels)
    {
        return { pixels * millimetres / kMmPerInch, pixels };
    }
    static PixelLength PerInch(double pixelsPerInch) { return { 1.0, pixelsPerInch }; }
    // 96 pixels per inch, the common reference pixel.
    static PixelLength Reference() { return PerInch(96.0); }

    double Millimetres() const { return m_inches * kMmPerInch / m_pixels; }
    double PixelsPerInch() const { return m_pixels / m_inches; }
    // The diagonal it was made from, in inches.
    double DiagonalInches() const { return m_inches; }
    // The inches that a `width` x `height` screen's diagonal spans at this length.
    double DiagonalInches(int width, int height) const { return Diagonal(width, height) / PixelsPerInch(); }

private:
    PixelLength(double inches, double pixels)
        : m_inches(inches)
        , m_pixels(pixels)
    {
    }

    double m_inches;
    double m_pixels;
};
