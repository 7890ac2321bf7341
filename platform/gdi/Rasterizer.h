#pragma once

#include "platform/core/Types.h"

#include <cstdint>

class QImage;

// A block of pixels given by its corner and size, as the stretch copy receives it.
struct PixelBlock {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };
};

// Paints the handheld's pixel rules into a 32-bit image (RGB32 or ARGB32), clipped to the image:
// one-pixel lines that leave their end point unpainted, dashed lines of 18 pixels on and 6 off,
// filled, outlined ellipses that keep inside their box without its right column and bottom row,
// and unsmoothed stretch copies.
// Coordinates may lie anywhere in the 32-bit range; only the visible pixels are visited.
class Rasterizer {
public:
    explicit Rasterizer(QImage& image);

    void DrawLine(CPoint from, CPoint to, int penStyle, COLORREF color);
    void DrawEllipse(const CRect& box, COLORREF penColor, COLORREF brushColor);
    // Scales `sourceBlock` of `source` onto `destination` by picking the nearest source pixel; blocks of no
    // width or height copy nothing, and destination pixels that map outside the source keep their colour.
    void StretchCopy(const PixelBlock& destination, const QImage& source, const PixelBlock& sourceBlock);

private:
    void PaintPixel(std::int64_t x, std::int64_t y, std::uint32_t argb);
    // Paints the pixels left..right (both included) of row y that lie inside the image.
    void PaintSpan(std::int64_t y, std::int64_t left, std::int64_t right, std::uint32_t argb);

    QImage& m_image;
};
