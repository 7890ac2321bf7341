#pragma once

// Calibration against an ID-1 bank card held to the screen: the card's short side runs
// from column 0 to column L, and L alone fixes the screen's diagonal in inches. The
// diagonal in pixels is the same quantity the rulers use, so a confirmed value makes the
// rulers as long as the card the user sees.
class CardCalibration {
public:
    static constexpr double kCardWidthMm = 53.98;
    static constexpr double kCardHeightMm = 85.60;
    static constexpr int kMinimumCardWidth = 20;
    static constexpr double kMinimumDiagonalInches = 1.0;
    static constexpr double kMaximumDiagonalInches = 100.0;

    // Starts with the card drawn at `diagonalInches` (any unusable value reads as the default).
    CardCalibration(int screenWidth, int screenHeight, int viewWidth, double diagonalInches);

    int CardWidth() const { return m_nCardWidth; }

    // Moves the card's right edge by `pixels`, or onto column `x`, within the allowed range.
    void Nudge(int pixels);
    void SetCardWidth(long long x);

    // The diagonal that confirming stores, in double and rounded as the registry keeps it.
    double Diagonal() const { return DiagonalFor(m_nCardWidth); }
    float StoredDiagonal() const { return static_cast<float>(Diagonal()); }
    double PixelsPerCentimetre() const;
    int CardHeight() const;

private:
    double DiagonalFor(int cardWidth) const;
    bool Allowed(int cardWidth) const;
    int Clamp(long long cardWidth) const;

    double m_dDiagonalPixels;
    int m_nMinimum;
    int m_nMaximum;
    int m_nCardWidth;
};
