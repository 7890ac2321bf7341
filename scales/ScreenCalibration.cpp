#include "scales/ScreenCalibration.h"

#include <cmath>
#include <cstdint>

namespace {

// The sum of squares in 64 bits: the same value as the 32-bit sum wherever that one
// does not overflow, and still defined for screens wider than 32767 pixels.
double DiagonalPixels(int width, int height)
{
    const std::int64_t w = width;
    const std::int64_t h = height;
    return std::sqrt(static_cast<double>(w * w + h * h));
}

}

ScreenCalibration::ScreenCalibration(int screenWidth, int screenHeight, double diagonalInches)
    : diagonalPixels(DiagonalPixels(screenWidth, screenHeight))
    , heightPerDiagonal(static_cast<float>(static_cast<double>(screenHeight) / diagonalPixels))
    , widthPerDiagonal(static_cast<float>(static_cast<double>(screenWidth) / diagonalPixels))
    , heightInches(static_cast<float>(static_cast<double>(heightPerDiagonal) * UsableDiagonal(diagonalInches)))
    , heightCentimetres(static_cast<double>(heightInches) * 2.54)
    , heightMillimetres(static_cast<double>(heightInches) * 25.4)
    , reciprocalHeightInches(1.0f / heightInches)
    , heightTenthInches(heightInches * 10.0f)
{
}
