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
    : D(DiagonalPixels(screenWidth, screenHeight))
    , S(static_cast<float>(static_cast<double>(screenHeight) / D))
    , C(static_cast<float>(static_cast<double>(screenWidth) / D))
    , Hin(static_cast<float>(static_cast<double>(S) * UsableDiagonal(diagonalInches)))
    , Hcm(static_cast<double>(Hin) * 2.54)
    , Hmm(static_cast<double>(Hin) * 25.4)
    , Inv(1.0f / Hin)
    , H10(Hin * 10.0f)
{
}
