/*
 * Each drawing call is moved by the viewport origin, recorded in the trace and handed to a
 * Rasterizer over the current target, which is either the image given at construction or the
 * bitmap selected into a memory context. A whole paint's background fill stays pending until the
 * first drawing makes it through RasterOverBackground, or a copy that covers the target cancels
 * it. Drawings meant for the display's own pixels wait in a queue until DevicePicture enlarges the
 * target and runs them over it.
 */
#include "platform/gdi/CDC.h"

#include "platform/gdi/DrawingTrace.h"
#include "platform/gdi/Rasterizer.h"

#include <QImage>
#include <algorithm>
#include <optional>
#include <utility>

struct CDC::Impl {
    QImage* target { nullptr };
    std::optional<Rasterizer> raster;
    // The colour of a target on which nothing else has been drawn yet, and whether it is still to be filled.
    std::optional<COLORREF> background;
    bool backgroundPending { false };
};

namespace {
int s_nLiveMemoryDCs = 0;
}

CDC::CDC()
    : CDC(nullptr)
{
}

CDC::CDC(QImage* target)
    : m_pImpl(std::make_unique<Impl>())
    , m_pPen(&m_stockPen)
    , m_pBrush(&m_stockBrush)
{
    m_pImpl->target = target;
}

CDC::CDC(QImage* target, COLORREF background)
    : CDC(target)
{
    m_pImpl->background = background;
    m_pImpl->backgroundPending = target != nullptr;
}

CDC::CDC(QImage* target, const Palette& palette)
    : CDC(target, palette, palette.ground)
{
}

CDC::CDC(QImage* target, const Palette& palette, COLORREF background)
    : CDC(target, background)
{
    // Only the address is kept, so the palette must outlive the context.
    m_pPalette = &palette;
    m_stockPen.CreatePen(PS_SOLID, 1, palette.ink);
    m_stockBrush.CreateSolidBrush(palette.ground);
    m_textColor = palette.ink;
}

CDC::~CDC()
{
    // A paint that drew nothing still has to show its background, so the fill is made here at the
    // latest.
    FillBackground();
    DeleteDC();
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint previous = m_ptCurrent;
    m_ptCurrent = { x, y };
    return previous;
}

void CDC::LineTo(int x, int y)
{
    // The current point is kept without the origin, which is added only for drawing: with origin
    // (10, 5), a line from (0, 0) to (3, 0) runs from (10, 5) to (13, 5), and (3, 0) is
    // remembered.
    const CPoint start = Placed(m_ptCurrent);
    const CPoint end = Placed({ x, y });
    m_trace.Add([&] { return DrawingTrace::Line(start, end, m_pPen->Style(), m_pPen->Color()); });
    if (Rasterizer* raster = RasterOverBackground())
        raster->DrawLine(start, end, m_pPen->Style(), m_pPen->Color());
    m_ptCurrent = { x, y };
}

CPoint CDC::SetViewportOrg(int x, int y) { return std::exchange(m_ptOrigin, CPoint { x, y }); }

CPoint CDC::Placed(CPoint point) const { return { point.x + m_ptOrigin.x, point.y + m_ptOrigin.y }; }

void CDC::Ellipse(int left, int top, int right, int bottom)
{
    const CRect box { left + m_ptOrigin.x, top + m_ptOrigin.y, right + m_ptOrigin.x, bottom + m_ptOrigin.y };
    m_trace.Add([&] { return DrawingTrace::Ellipse(box, m_pPen->Color(), m_pBrush->Color()); });
    const COLORREF brush = m_pBrush->Color();
    // This must be asked before RasterOverBackground, which forgets the background colour.
    const bool insideUnchanged = ShowsOnlyBackground(brush);
    if (Rasterizer* raster = RasterOverBackground())
        raster->DrawEllipse(box, m_pPen->Color(), insideUnchanged ? std::nullopt : std::optional<COLORREF>(brush));
}

CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen)
        return nullptr;
    return std::exchange(m_pPen, pen);
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush)
        return nullptr;
    return std::exchange(m_pBrush, brush);
}

// Only a memory context takes a bitmap; selecting null puts the context back to drawing nowhere.
CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (!m_bMemory)
        return nullptr;
    return std::exchange(m_pBitmap, bitmap);
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_bMemory)
        return FALSE;
    // A pending fill goes into the old target before that target is dropped; afterwards it would
    // be lost.
    FillBackground();
    m_pImpl->background.reset();
    m_bMemory = true;
    m_pImpl->target = nullptr;
    m_pBitmap = nullptr;
    ++s_nLiveMemoryDCs;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_bMemory)
        return FALSE;
    m_bMemory = false;
    m_pBitmap = nullptr;
    --s_nLiveMemoryDCs;
    return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
    int sourceHeight, DWORD rop)
{
    x += m_ptOrigin.x;
    y += m_ptOrigin.y;
    m_trace.Add([&] { return DrawingTrace::Bitmap(x, y, width, height); });
    const QImage* pixels = source ? source->Target() : nullptr;
    if (!pixels || rop != SRCCOPY)
        return FALSE;
    const PixelBlock destination { x, y, width, height };
    const PixelBlock sourceBlock { sourceX, sourceY, sourceWidth, sourceHeight };
    // Raster is used here because RasterOverBackground would already make the fill that a covering
    // copy saves.
    if (Rasterizer* raster = Raster(); raster && raster->StretchCopyCoversImage(destination, *pixels, sourceBlock))
        m_pImpl->backgroundPending = false;
    if (Rasterizer* raster = RasterOverBackground())
        raster->StretchCopy(destination, *pixels, sourceBlock);
    return TRUE;
}

void CDC::DrawAtDevicePixels(DevicePixelQueue::Drawing drawing)
{
    const int ratio = m_atDevicePixels.Ratio();
    if (ratio == 1) {
        drawing(*this);
        return;
    }
    // The drawing waits; the origin it was asked with goes with it, in the display's pixels.
    const CPoint origin { m_ptOrigin.x * ratio, m_ptOrigin.y * ratio };
    // The stored drawing runs after this call has returned, so whatever it refers to must live
    // until DevicePicture. At ratio 2 an origin of (10, 5) becomes (20, 10).
    m_atDevicePixels.Add([origin, drawing = std::move(drawing)](CDC& fine) {
        fine.SetViewportOrg(origin.x, origin.y);
        drawing(fine);
    });
}

QImage CDC::DevicePicture()
{
    const QImage* target = Target();
    if (m_atDevicePixels.IsEmpty() || !target)
        return {};
    // The enlarged picture is copied from the target, so a fill still pending has to reach the
    // target first.
    FillBackground();
    const int ratio = m_atDevicePixels.Ratio();
    QImage picture = target->scaled(target->size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Without the memory for the enlarged picture, the canvas is shown as it is.
    if (picture.isNull())
        return {};
    {
        // This context has no background of its own, so it leaves the enlarged pixels alone, and
        // its ratio of 1 makes a nested DrawAtDevicePixels draw at once.
        CDC fine(&picture);
        fine.m_pPalette = m_pPalette;
        for (const auto& drawing : m_atDevicePixels.Take())
            drawing(fine);
    }
    // Set only after the drawing, because a QPainter on an image with a higher ratio would scale
    // its coordinates a second time.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

int CDC::LiveMemoryDCCount() { return s_nLiveMemoryDCs; }

QImage* CDC::Target() const
{
    if (m_bMemory)
        return m_pBitmap ? m_pBitmap->Image() : nullptr;
    return m_pImpl->target;
}

Rasterizer* CDC::RasterOverBackground()
{
    FillBackground();
    // Once something may have been drawn, the target can no longer be assumed to be one colour.
    // The reset follows the fill, which still reads that colour.
    m_pImpl->background.reset();
    return Raster();
}

bool CDC::ShowsOnlyBackground(COLORREF color) const { return m_pImpl->background == color; }

void CDC::FillBackground()
{
    // The flag is cleared as it is read, so the fill happens at most once. It is only ever set
    // together with a background colour, which makes the dereference below valid.
    if (!std::exchange(m_pImpl->backgroundPending, false) || !m_pImpl->target)
        return;
    const COLORREF color = *m_pImpl->background;
    m_pImpl->target->fill(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
}

// Rebuilt only when the target changes or its pixels have come to be shared, so that the pixels are
// located once per paint and a copy taken meanwhile is never drawn into.
Rasterizer* CDC::Raster()
{
    QImage* target = Target();
    if (!target) {
        m_pImpl->raster.reset();
        return nullptr;
    }
    if (!m_pImpl->raster || !m_pImpl->raster->Draws(*target))
        m_pImpl->raster.emplace(*target);
    return &*m_pImpl->raster;
}
