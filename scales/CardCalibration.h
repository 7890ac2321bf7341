#pragma once

// Calibration against an ID-1 bank card held to the screen: the card's short side runs
// from column 0 to column L, and L alone fixes the screen's diagonal in inches. The
// diagonal in pixels is the same quantity the rulers use, so a confirmed value makes the
// rulers as long as the card the user sees. L is kept in the display's own pixels, `ratio` of
// them along one screen pixel, so that the edge moves by one of them where they are finer.
class CardCalibration {
public:
    static constexpr double kCardWidthMm = 53.98;
    static constexpr double kCardHeightMm = 85.60;
    static constexpr int kMinimumCardWidth = 20;
    static constexpr double kMinimumDiagonalInches = 1.0;
    static constexpr double kMaximumDiagonalInches = 100.0;
    static constexpr int kMaximumRatio = 16;

    // Starts with the card drawn at `diagonalInches` (any unusable value reads as the default).
    // The sizes are in screen pixels.
    CardCalibration(int screenWidth, int screenHeight, int viewWidth, double diagonalInches, int ratio = 1);

    int Ratio() const { return m_nRatio; }
    // In the display's pixels.
    int CardWidth() const { return m_nCardWidth; }

    // Moves the card's right edge by `pixels`, or onto column `x`, within the allowed range; both
    // in the display's pixels.
    void Nudge(int pixels);
    void SetCardWidth(long long x);

    // The diagonal that confirming stores, in double and rounded as the registry keeps it.
    double Diagonal() const { return DiagonalFor(m_nCardWidth); }
    float StoredDiagonal() const { return static_cast<float>(Diagonal()); }
    // In screen pixels.
    double PixelsPerCentimetre() const;
    int CardHeight() const;

private:
    double ScreenPixels(int cardWidth) const { return static_cast<double>(cardWidth) / m_nRatio; }
    double DiagonalFor(int cardWidth) const;
    bool Allowed(int cardWidth) const;
    int Clamp(long long cardWidth) const;

    double m_dDiagonalPixels;
    int m_nRatio;
    int m_nMinimum;
    int m_nMaximum;
    int m_nCardWidth;
};
