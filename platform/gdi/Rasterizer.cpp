#include "platform/gdi/Rasterizer.h"

#include "platform/gdi/CPen.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
// Products of two 33-bit coordinate differences need more than 64 bits.
using Wide = __int128;

constexpr std::int64_t kDashOn = 18;
constexpr std::int64_t kDashPeriod = 24;

std::uint32_t ToArgb(COLORREF color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)); }

// Both divide by a positive divisor, rounding toward minus and plus infinity.
Wide FloorDiv(Wide numerator, Wide divisor)
{
    const Wide quotient = numerator / divisor;
    return (numerator % divisor != 0 && numerator < 0) ? quotient - 1 : quotient;
}

Wide CeilDiv(Wide numerator, Wide divisor) { return -FloorDiv(-numerator, divisor); }

// Values stay below 2^126. The floating-point root is off by at most a unit; the integer checks settle it.
std::uint64_t IntegerSqrt(unsigned __int128 value)
{
    using Unsigned = unsigned __int128;
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(value)));
    while (root > 0 && Unsigned { root } * root > value)
        --root;
    while ((Unsigned { root } + 1) * (Unsigned { root } + 1) <= value)
        ++root;
    return root;
}

// The same below 2^62, in double precision.
std::uint64_t IntegerSqrt(std::int64_t value)
{
    const auto wide = static_cast<std::uint64_t>(value);
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(wide)));
    while (root > 0 && root * root > wide)
        --root;
    while ((root + 1) * (root + 1) <= wide)
        ++root;
    return root;
}

std::uint64_t IntegerSqrt(Wide value) { return IntegerSqrt(static_cast<unsigned __int128>(value)); }

struct StepRange {
    std::int64_t first;
    std::int64_t last;
};

// One axis of a line: the pixel at step s lies at start + sign * s, and must stay in [0, limit).
struct Axis {
    std::int64_t start;
    std::int64_t delta;
    int sign;
    std::int64_t limit;

    StepRange Visible() const
    {
        return sign > 0 ? StepRange { -start, limit - 1 - start } : StepRange { start - (limit - 1), start };
    }
};

// A line walked along its major axis: step i paints major step i and minor step k(i), where
// k(i) = floor((2 i m + M - 1) / 2M), M and m being the major and minor lengths (Bresenham's choice).
struct SteppedLine {
    Axis major;
    Axis minor;
    bool xMajor;

    static SteppedLine Between(CPoint from, CPoint to, std::int64_t width, std::int64_t height)
    {
        const std::int64_t dx = static_cast<std::int64_t>(to.x) - from.x;
        const std::int64_t dy = static_cast<std::int64_t>(to.y) - from.y;
        const Axis x { from.x, dx < 0 ? -dx : dx, dx < 0 ? -1 : 1, width };
        const Axis y { from.y, dy < 0 ? -dy : dy, dy < 0 ? -1 : 1, height };
        if (x.delta >= y.delta)
            return { x, y, true };
        return { y, x, false };
    }

    Wide MinorStepAt(Wide i) const { return FloorDiv(2 * i * minor.delta + major.delta - 1, 2 * major.delta); }

    // The steps, end point excluded, whose pixel lies inside the image; first > last when none does.
    StepRange VisibleSteps() const
    {
        const StepRange majorSteps = major.Visible();
        const Wide first = std::max<Wide>({ 0, majorSteps.first, MinorFirstStep() });
        const Wide last = std::min<Wide>({ major.delta - 1, majorSteps.last, MinorLastStep() });
        if (first > last)
            return { 0, -1 };
        return { static_cast<std::int64_t>(first), static_cast<std::int64_t>(last) };
    }

    Wide MinorFirstStep() const
    {
        const StepRange k = minor.Visible();
        if (minor.delta == 0)
            return k.first <= 0 && 0 <= k.last ? 0 : major.delta;
        return CeilDiv(Wide { 2 } * major.delta * k.first - major.delta + 1, 2 * minor.delta);
    }

    Wide MinorLastStep() const
    {
        const StepRange k = minor.Visible();
        if (minor.delta == 0)
            return k.first <= 0 && 0 <= k.last ? major.delta - 1 : -1;
        return FloorDiv(Wide { 2 } * major.delta * (Wide { k.last } + 1) - major.delta, 2 * minor.delta);
    }
};

// Half-widths of one quadrant of the ellipse with integer semi-axes a and b, row dy counted from the centre.
struct EllipseQuadrant {
    std::int64_t a;
    std::int64_t b;

    // Midpoint ellipse, in closed form per row: where the curve is flat, the row reaches the column at which
    // the curve crosses the row's inner half (2dy - 1)/2; where it is steep, the column nearest the curve.
    std::int64_t HalfWidth(std::int64_t dy) const
    {
        if (dy == 0)
            return a;
        // Below 2^15 every product stays under 2^62, so the usual ellipses need no 128-bit arithmetic.
        constexpr std::int64_t kNarrow = std::int64_t { 1 } << 15;
        if (a < kNarrow && b < kNarrow)
            return HalfWidthIn<std::int64_t>(dy);
        return HalfWidthIn<Wide>(dy);
    }

    template<typename Int> std::int64_t HalfWidthIn(std::int64_t dy) const
    {
        const Int a2 = Int { a } * a;
        const Int b2 = Int { b } * b;
        const Int inner = 2 * Int { dy } - 1;
        const auto flat = IntegerSqrt((4 * a2 * b2 - a2 * inner * inner) / (4 * b2));
        const auto steep = (IntegerSqrt(4 * a2 * (b2 - Int { dy } * dy) / b2) + 1) / 2;
        return std::min<std::int64_t>(a, static_cast<std::int64_t>(std::max(flat, steep)));
    }

    // The first column of row dy, counted from the centre, that belongs to the outline.
    std::int64_t OutlineStart(std::int64_t dy) const
    {
        if (dy >= b)
            return 0;
        return std::min(HalfWidth(dy + 1) + 1, HalfWidth(dy));
    }
};

// Integer Bresenham over the visible steps, entered at the first rather than walked from the start.
template<class Plot> void WalkLine(const SteppedLine& line, StepRange steps, bool dashed, Plot plot)
{
    if (steps.first > steps.last)
        return;
    std::int64_t k = static_cast<std::int64_t>(line.MinorStepAt(steps.first));
    std::int64_t error = static_cast<std::int64_t>(Wide { 2 } * line.minor.delta * (Wide { steps.first } + 1)
        - line.major.delta - Wide { 2 } * line.major.delta * k);
    for (std::int64_t i = steps.first; i <= steps.last; ++i) {
        if (!dashed || i % kDashPeriod < kDashOn) {
            const std::int64_t major = line.major.start + line.major.sign * i;
            const std::int64_t minor = line.minor.start + line.minor.sign * k;
            plot(line.xMajor ? major : minor, line.xMajor ? minor : major);
        }
        if (error > 0) {
            ++k;
            error -= 2 * line.major.delta;
        }
        error += 2 * line.minor.delta;
    }
}
}

Rasterizer::Rasterizer(QImage& image)
    : m_image(image)
    , m_width(image.width())
    , m_height(image.height())
{
    if (image.depth() == 32 && !image.isNull()) {
        m_pBits = reinterpret_cast<std::uint32_t*>(image.bits());
        m_stride = image.bytesPerLine() / 4;
    }
}

bool Rasterizer::Draws(const QImage& image) const
{
    return &image == &m_image && image.width() == m_width && image.height() == m_height
        && (!m_pBits || (image.isDetached() && image.constBits() == reinterpret_cast<const uchar*>(m_pBits)));
}

// End point excluded.
void Rasterizer::DrawLine(CPoint from, CPoint to, int penStyle, COLORREF color)
{
    if (from == to)
        return;
    const SteppedLine line = SteppedLine::Between(from, to, m_width, m_height);
    const StepRange steps = line.VisibleSteps();
    const std::uint32_t argb = ToArgb(color);
    const bool dashed = penStyle == PS_DASH;
    // Every visible step lies inside the image, so a pixel is written without clipping.
    if (m_pBits)
        WalkLine(line, steps, dashed, [&](std::int64_t x, std::int64_t y) { m_pBits[y * m_stride + x] = argb; });
    else
        WalkLine(line, steps, dashed, [&](std::int64_t x, std::int64_t y) { PaintPixel(x, y, argb); });
}

// Midpoint ellipse: one quadrant is computed row by row and mirrored about the box's centre lines; an even
// width or height mirrors about two adjacent centre columns or rows so that the shape touches all four sides.
void Rasterizer::DrawEllipse(const CRect& box, COLORREF penColor, std::optional<COLORREF> brushColor)
{
    const std::int64_t width = static_cast<std::int64_t>(box.right) - box.left;
    const std::int64_t height = static_cast<std::int64_t>(box.bottom) - box.top;
    if (width <= 0 || height <= 0)
        return;
    const EllipseQuadrant quadrant { (width - 1) / 2, (height - 1) / 2 };
    const std::int64_t leftCentre = box.left + quadrant.a;
    const std::int64_t rightCentre = box.right - 1 - quadrant.a;
    const std::int64_t topCentre = box.top + quadrant.b;
    const std::int64_t bottomCentre = box.bottom - 1 - quadrant.b;
    const std::uint32_t pen = ToArgb(penColor);
    const std::optional<std::uint32_t> brush
        = brushColor ? std::optional<std::uint32_t>(ToArgb(*brushColor)) : std::nullopt;
    const std::int64_t firstRow = std::max<std::int64_t>(box.top, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(box.bottom - 1, m_height - 1);
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        const std::int64_t dy = y <= topCentre ? topCentre - y : y - bottomCentre;
        const std::int64_t outer = quadrant.HalfWidth(dy);
        const std::int64_t outline = quadrant.OutlineStart(dy);
        if (brush)
            PaintSpan(y, leftCentre - outline + 1, rightCentre + outline - 1, *brush);
        PaintSpan(y, leftCentre - outer, leftCentre - outline, pen);
        PaintSpan(y, rightCentre + outline, rightCentre + outer, pen);
    }
}

// Nearest-neighbour scaling: destination pixel centre c maps to source pixel floor((2c + 1) * sw / 2w).
void Rasterizer::StretchCopy(const PixelBlock& destination, const QImage& source, const PixelBlock& sourceBlock)
{
    if (CopiesWholeImage(destination, source, sourceBlock)) {
        std::memcpy(m_pBits, source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
        return;
    }
    const Wide width = destination.width;
    const Wide height = destination.height;
    if (width <= 0 || height <= 0 || sourceBlock.width <= 0 || sourceBlock.height <= 0)
        return;
    const std::int64_t firstRow = std::max<std::int64_t>(destination.y, 0);
    // The minimum is at most the canvas height, so it fits 64 bits again.
    const auto lastRow = static_cast<std::int64_t>(std::min<Wide>(Wide { destination.y } + height, m_height)) - 1;
    const std::int64_t firstColumn = std::max<std::int64_t>(destination.x, 0);
    const auto lastColumn = static_cast<std::int64_t>(std::min<Wide>(Wide { destination.x } + width, m_width)) - 1;
    if (firstRow > lastRow || firstColumn > lastColumn)
        return;
    // The source column of every visible destination column, or -1 where it falls outside the source.
    std::vector<int> sourceColumns(static_cast<std::size_t>(lastColumn - firstColumn + 1));
    for (std::int64_t x = firstColumn; x <= lastColumn; ++x) {
        const Wide sourceX
            = sourceBlock.x + FloorDiv((2 * Wide { x - destination.x } + 1) * sourceBlock.width, 2 * width);
        sourceColumns[static_cast<std::size_t>(x - firstColumn)]
            = sourceX >= 0 && sourceX < source.width() ? static_cast<int>(sourceX) : -1;
    }
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        const Wide sourceY
            = sourceBlock.y + FloorDiv((2 * Wide { y - destination.y } + 1) * sourceBlock.height, 2 * height);
        if (sourceY >= 0 && sourceY < source.height())
            CopyRow(y, firstColumn, sourceColumns, source, static_cast<int>(sourceY));
    }
}

bool Rasterizer::StretchCopyCoversImage(
    const PixelBlock& destination, const QImage& source, const PixelBlock& sourceBlock) const
{
    const bool sourceInside = sourceBlock.x >= 0 && sourceBlock.y >= 0 && sourceBlock.width > 0
        && sourceBlock.height > 0 && std::int64_t { sourceBlock.x } + sourceBlock.width <= source.width()
        && std::int64_t { sourceBlock.y } + sourceBlock.height <= source.height();
    return sourceInside && destination.x <= 0 && destination.y <= 0
        && std::int64_t { destination.x } + destination.width >= m_width
        && std::int64_t { destination.y } + destination.height >= m_height;
}

// An image of the target's size and layout copied one to one is a single block of memory, and one
// copy of it lets the C library stream it past the cache.
bool Rasterizer::CopiesWholeImage(
    const PixelBlock& destination, const QImage& source, const PixelBlock& sourceBlock) const
{
    const PixelBlock whole { 0, 0, static_cast<int>(m_width), static_cast<int>(m_height) };
    return m_pBits && source.constBits() != reinterpret_cast<const uchar*>(m_pBits)
        && source.format() == QImage::Format_RGB32 && source.width() == m_width && source.height() == m_height
        && source.bytesPerLine() == m_stride * 4 && destination == whole && sourceBlock == whole;
}

// Source pixels are read as QImage::pixel reads them, made opaque.
void Rasterizer::CopyRow(
    std::int64_t y, std::int64_t firstColumn, const std::vector<int>& sourceColumns, const QImage& source, int sourceY)
{
    const QImage::Format format = source.format();
    const bool plain = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
    if (!m_pBits || !(plain || premultiplied)) {
        for (std::size_t i = 0; i < sourceColumns.size(); ++i)
            if (sourceColumns[i] >= 0)
                PaintPixel(firstColumn + static_cast<std::int64_t>(i), y,
                    source.pixel(sourceColumns[i], sourceY) | 0xFF000000u);
        return;
    }
    const auto* sourceRow = reinterpret_cast<const QRgb*>(source.constScanLine(sourceY));
    std::uint32_t* row = m_pBits + y * m_stride + firstColumn;
    // Nearest-neighbour columns only run contiguously when the scale is one to one.
    const std::size_t count = sourceColumns.size();
    if (format == QImage::Format_RGB32 && sourceColumns.front() >= 0
        && sourceColumns.back() - sourceColumns.front() == static_cast<int>(count) - 1) {
        std::copy(sourceRow + sourceColumns.front(), sourceRow + sourceColumns.back() + 1, row);
        return;
    }
    for (std::size_t i = 0; i < sourceColumns.size(); ++i) {
        if (sourceColumns[i] < 0)
            continue;
        const QRgb value = sourceRow[sourceColumns[i]];
        row[i] = (premultiplied ? qUnpremultiply(value) : value) | 0xFF000000u;
    }
}

void Rasterizer::CopyBlock(int x, int y, const QImage& source, const QRect& part)
{
    for (int row = 0; row < part.height(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(part.top() + row)) + part.left();
        if (!m_pBits) {
            for (int column = 0; column < part.width(); ++column)
                PaintPixel(x + column, y + row, from[column]);
            continue;
        }
        std::copy(from, from + part.width(), m_pBits + (y + row) * m_stride + x);
    }
}

void Rasterizer::PaintPixel(std::int64_t x, std::int64_t y, std::uint32_t argb) { PaintSpan(y, x, x, argb); }

void Rasterizer::PaintSpan(std::int64_t y, std::int64_t left, std::int64_t right, std::uint32_t argb)
{
    const std::int64_t clippedLeft = std::max<std::int64_t>(left, 0);
    const std::int64_t clippedRight = std::min<std::int64_t>(right, m_width - 1);
    if (y < 0 || y >= m_height || clippedLeft > clippedRight)
        return;
    if (!m_pBits) {
        for (std::int64_t x = clippedLeft; x <= clippedRight; ++x)
            m_image.setPixel(static_cast<int>(x), static_cast<int>(y), argb);
        return;
    }
    std::uint32_t* row = m_pBits + y * m_stride;
    std::fill(row + clippedLeft, row + clippedRight + 1, argb);
}
