/*
 * Turns a card's width on the screen into the screen's diagonal and back. The constructor first
 * narrows the range of widths to those with an allowed diagonal, then places the starting card in
 * it. Later changes pass through the same clamp, which also keeps the width above zero for the
 * divisions.
 */
#include "scales/CardCalibration.h"

#include "platform/core/Saturate.h"
#include "scales/ScreenCalibration.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kCardWidthInches = CardCalibration::kCardWidthMm / kMillimetresPerInch;

}

// The card's edge, a line as wide as a screen pixel, keeps its last display pixel inside the view.
CardCalibration::CardCalibration(int screenWidth, int screenHeight, int viewWidth, double diagonalInches, int ratio)
    : m_dDiagonalPixels(ScreenCalibration(screenWidth, screenHeight, diagonalInches).diagonalPixels)
    , m_nRatio(std::clamp(ratio, 1, kMaximumRatio))
    , m_nMinimum(kMinimumCardWidth * m_nRatio)
    , m_nMaximum(ClampToInt(std::int64_t { std::max(kMinimumCardWidth, viewWidth - 1) } * m_nRatio))
{
    // A wider card means a smaller diagonal, so the low end rises until the diagonal is at most
    // 100 inches: for 1920 by 1080 at ratio 1, from 20 to 47. Neither loop passes the other end,
    // as std::clamp needs.
    while (m_nMinimum < m_nMaximum && !Allowed(m_nMinimum))
        ++m_nMinimum;
    while (m_nMaximum > m_nMinimum && !Allowed(m_nMaximum))
        --m_nMaximum;
    const double start = kCardWidthInches * m_dDiagonalPixels / ScreenCalibration::UsableDiagonal(diagonalInches);
    // Capped before rounding, since llround needs a value that fits its result.
    m_nCardWidth = Clamp(std::llround(std::min(start * m_nRatio, 1e9)));
}

// Widened first, so the sum cannot overflow an int.
void CardCalibration::Nudge(int pixels) { m_nCardWidth = Clamp(static_cast<long long>(m_nCardWidth) + pixels); }

void CardCalibration::SetCardWidth(long long x) { m_nCardWidth = Clamp(x); }

double CardCalibration::PixelsPerCentimetre() const { return ScreenPixels(m_nCardWidth) / (kCardWidthMm / 10.0); }

int CardCalibration::CardHeight() const
{
    return static_cast<int>(std::lround(ScreenPixels(m_nCardWidth) * kCardHeightMm / kCardWidthMm));
}

double CardCalibration::DiagonalFor(int cardWidth) const
{
    return kCardWidthInches * m_dDiagonalPixels / ScreenPixels(cardWidth);
}

bool CardCalibration::Allowed(int cardWidth) const
{
    const double diagonal = DiagonalFor(cardWidth);
    return diagonal >= kMinimumDiagonalInches && diagonal <= kMaximumDiagonalInches;
}

int CardCalibration::Clamp(long long cardWidth) const
{
    return static_cast<int>(std::clamp<long long>(cardWidth, m_nMinimum, m_nMaximum));
}
