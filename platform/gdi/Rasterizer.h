#pragma once

#include "platform/core/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

class QImage;
class QRect;

// A block of pixels given by its corner and size, as the stretch copy receives it.
struct PixelBlock {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };

    friend bool operator==(const PixelBlock&, const PixelBlock&) = default;
};

// Paints the handheld's pixel rules into a 32-bit image (RGB32 or ARGB32), clipped to the image:
// one-pixel lines that leave their end point unpainted, dashed lines of 18 pixels on and 6 off,
// filled, outlined ellipses that keep inside their box without its right column and bottom row,
// and unsmoothed stretch copies.
// Coordinates may lie anywhere in the 32-bit range; only the visible pixels are visited.
// The pixels are located once, at construction; the image must not be resized or shared meanwhile.
class Rasterizer {
public:
    explicit Rasterizer(QImage& image);

    // Whether this rasterizer still paints into `image`'s own pixels.
    bool Draws(const QImage& image) const;

    void DrawLine(CPoint from, CPoint to, int penStyle, COLORREF color);
    // Without a brush colour the inside keeps its pixels and only the outline is painted.
    void DrawEllipse(const CRect& box, COLORREF penColor, std::optional<COLORREF> brushColor);
    // Scales `sourceBlock` of `source` onto `destination` by picking the nearest source pixel; blocks of no
    // width or height copy nothing, and destination pixels that map outside the source keep their colour.
    void StretchCopy(const PixelBlock& destination, const QImage& source, const PixelBlock& sourceBlock);
    // Whether that stretch copy paints every pixel of the image: the destination covers the image and
    // the source block lies inside the source, so that every destination pixel maps to a source pixel.
    bool StretchCopyCoversImage(
        const PixelBlock& destination, const QImage& source, const PixelBlock& sourceBlock) const;

    // Copies `part` of `source`, a 32-bit image, with its top left at (x, y); the block must lie inside the image.
    void CopyBlock(int x, int y, const QImage& source, const QRect& part);

private:
    bool CopiesWholeImage(const PixelBlock& destination, const QImage& source, const PixelBlock& sourceBlock) const;
    void PaintPixel(std::int64_t x, std::int64_t y, std::uint32_t argb);
    // Paints the pixels left..right (both included) of row y that lie inside the image.
    void PaintSpan(std::int64_t y, std::int64_t left, std::int64_t right, std::uint32_t argb);
    // Paints row y from firstColumn on with the given columns of source row sourceY; -1 skips a pixel.
    void CopyRow(std::int64_t y, std::int64_t firstColumn, const std::vector<int>& sourceColumns, const QImage& source,
        int sourceY);

    QImage& m_image;
    // Null unless the image has 32 bits a pixel; others are painted pixel by pixel through Qt.
    std::uint32_t* m_pBits { nullptr };
    std::int64_t m_stride { 0 };
    std::int64_t m_width { 0 };
    std::int64_t m_height { 0 };
};
