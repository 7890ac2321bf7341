#include "platform/gdi/CDC.h"

#include "platform/core/RunSettings.h"
#include "platform/gdi/DefaultFont.h"
#include "platform/gdi/DrawingTrace.h"
#include "platform/gdi/LabelCache.h"
#include "platform/gdi/LineBreaking.h"
#include "platform/gdi/Rasterizer.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdint>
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

// The part of [left, right) x [top, bottom) inside the image; empty when they do not meet.
QRect ClipToImage(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, const QImage& image)
{
    const std::int64_t clippedLeft = std::max<std::int64_t>(left, 0);
    const std::int64_t clippedTop = std::max<std::int64_t>(top, 0);
    const std::int64_t clippedRight = std::min<std::int64_t>(right, image.width());
    const std::int64_t clippedBottom = std::min<std::int64_t>(bottom, image.height());
    if (clippedLeft >= clippedRight || clippedTop >= clippedBottom)
        return {};
    return QRect(static_cast<int>(clippedLeft), static_cast<int>(clippedTop),
        static_cast<int>(clippedRight - clippedLeft), static_cast<int>(clippedBottom - clippedTop));
}

// One line at the rectangle's top left, clipped to it: the text's own extent is filled white, then the
// glyphs are drawn. Text wholly outside the clip is not handed to the painter at all. A label whose glyphs
// keep inside its box is copied from the cache, which rendered it the same way once.
void PaintText(QImage& image, Rasterizer& raster, const CRect& rect, const std::string& text,
    const RenderedLabel& label, COLORREF color, const QFont& font)
{
    const QRect clip = ClipToImage(rect.left, rect.top, rect.right, rect.bottom, image);
    const QRect extent = clip.intersected(ClipToImage(rect.left, rect.top, std::int64_t { rect.left } + label.width,
        std::int64_t { rect.top } + label.height, image));
    if (extent.isEmpty())
        return;
    if (!label.pixels.isNull()) {
        raster.CopyBlock(extent.left(), extent.top(), label.pixels, extent.translated(-rect.left, -rect.top));
        return;
    }
    QPainter painter(&image);
    painter.setClipRect(clip);
    painter.fillRect(extent, Qt::white);
    painter.setFont(font);
    painter.setPen(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    painter.drawText(QPoint(rect.left, rect.top + label.ascent), QString::fromStdString(text));
}

QFont FontOf(const CFont* font)
{
    QFont qfont = DefaultFont();
    if (font)
        qfont.setPixelSize(font->PixelSize());
    return qfont;
}

// The text broken into lines that fit `width`, between words; an empty text is one empty line.
std::vector<std::string> BreakLines(const std::string& text, int width, const QFont& font)
{
    const QFontMetrics metrics(font);
    std::vector<std::string> lines = BreakBetweenWords(text, width,
        [&metrics](const std::string& piece) { return metrics.horizontalAdvance(QString::fromStdString(piece)); });
    if (lines.empty())
        lines.emplace_back();
    return lines;
}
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

CDC::~CDC()
{
    FillBackground();
    DeleteDC();
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint previous = m_ptCurrent;
    m_ptCurrent = { x, y };
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    const CPoint start = Placed(m_ptCurrent);
    const CPoint end = Placed({ x, y });
    if (IsTraceRecording())
        m_trace.push_back(DrawingTrace::Line(start, end, m_pPen->Style(), m_pPen->Color()));
    if (Rasterizer* raster = RasterOverBackground())
        raster->DrawLine(start, end, m_pPen->Style(), m_pPen->Color());
    m_ptCurrent = { x, y };
    return TRUE;
}

CPoint CDC::SetViewportOrg(int x, int y) { return std::exchange(m_ptOrigin, CPoint { x, y }); }

CPoint CDC::Placed(CPoint point) const { return { point.x + m_ptOrigin.x, point.y + m_ptOrigin.y }; }

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    const CRect box { left + m_ptOrigin.x, top + m_ptOrigin.y, right + m_ptOrigin.x, bottom + m_ptOrigin.y };
    if (IsTraceRecording())
        m_trace.push_back(DrawingTrace::Ellipse(box, m_pPen->Color(), m_pBrush->Color()));
    const COLORREF brush = m_pBrush->Color();
    const bool insideUnchanged = ShowsOnlyBackground(brush);
    if (Rasterizer* raster = RasterOverBackground())
        raster->DrawEllipse(box, m_pPen->Color(), insideUnchanged ? std::nullopt : std::optional<COLORREF>(brush));
    return TRUE;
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

COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(m_textColor, color); }

CFont* CDC::SelectObject(CFont* font) { return std::exchange(m_pFont, font); }

int CDC::DrawText(const std::string& text, CRect* rect, UINT format)
{
    if (!rect)
        return 0;
    if (!(format & DT_WORDBREAK))
        return DrawLine(text, *rect, format);
    // Each line's rectangle is at least as tall as the font's lines, so that none is cut off.
    const QFont font = FontOf(m_pFont);
    const int height = std::max(rect->Height(), QFontMetrics(font).height());
    int top = rect->top;
    for (const std::string& part : BreakLines(text, rect->Width(), font))
        top += DrawLine(part, { rect->left, top, rect->right, top + height }, (format & ~DT_WORDBREAK) | DT_SINGLELINE);
    return top - rect->top;
}

int CDC::DrawLine(const std::string& text, const CRect& logical, UINT format)
{
    const CRect rect { logical.left + m_ptOrigin.x, logical.top + m_ptOrigin.y, logical.right + m_ptOrigin.x,
        logical.bottom + m_ptOrigin.y };
    if (IsTraceRecording())
        m_trace.push_back(DrawingTrace::Text(rect, format, m_textColor, text));
    const QFont font = FontOf(m_pFont);
    const RenderedLabel& label = LabelCache::Find(text, format, m_textColor, font);
    if (Rasterizer* raster = RasterOverBackground())
        PaintText(*Target(), *raster, rect, text, label, m_textColor, font);
    return label.height;
}

int CDC::GetTextWidth(const std::string& text) const
{
    return QFontMetrics(FontOf(m_pFont)).horizontalAdvance(QString::fromStdString(text));
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_bMemory)
        return FALSE;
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
    if (IsTraceRecording())
        m_trace.push_back(DrawingTrace::Bitmap(x, y, width, height));
    const QImage* pixels = source ? source->Target() : nullptr;
    if (!pixels || rop != SRCCOPY)
        return FALSE;
    const PixelBlock destination { x, y, width, height };
    const PixelBlock sourceBlock { sourceX, sourceY, sourceWidth, sourceHeight };
    if (Rasterizer* raster = Raster(); raster && raster->StretchCopyCoversImage(destination, *pixels, sourceBlock))
        m_pImpl->backgroundPending = false;
    if (Rasterizer* raster = RasterOverBackground())
        raster->StretchCopy(destination, *pixels, sourceBlock);
    return TRUE;
}

void CDC::SetDevicePixelRatio(int ratio) { m_nDeviceRatio = std::max(ratio, 1); }

void CDC::DrawAtDevicePixels(std::function<void(CDC&)> drawing)
{
    if (m_nDeviceRatio == 1) {
        drawing(*this);
        return;
    }
    // The drawing waits; the origin it was asked with goes with it, in the display's pixels.
    const CPoint origin { m_ptOrigin.x * m_nDeviceRatio, m_ptOrigin.y * m_nDeviceRatio };
    m_atDevicePixels.push_back([origin, drawing = std::move(drawing)](CDC& fine) {
        fine.SetViewportOrg(origin.x, origin.y);
        drawing(fine);
    });
}

QImage CDC::DevicePicture()
{
    const QImage* target = Target();
    if (m_atDevicePixels.empty() || !target)
        return {};
    FillBackground();
    QImage picture = target->scaled(target->size() * m_nDeviceRatio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Without the memory for the enlarged picture, the canvas is shown as it is.
    if (picture.isNull())
        return {};
    {
        CDC fine(&picture);
        for (const auto& drawing : std::exchange(m_atDevicePixels, {}))
            drawing(fine);
    }
    picture.setDevicePixelRatio(m_nDeviceRatio);
    return picture;
}

int CDC::LiveMemoryDCCount() { return s_nLiveMemoryDCs; }

bool CDC::IsTraceRecording() { return RunSettings::Current().recordDrawing; }

QImage* CDC::Target() const
{
    if (m_bMemory)
        return m_pBitmap ? m_pBitmap->Image() : nullptr;
    return m_pImpl->target;
}

Rasterizer* CDC::RasterOverBackground()
{
    FillBackground();
    m_pImpl->background.reset();
    return Raster();
}

bool CDC::ShowsOnlyBackground(COLORREF color) const { return m_pImpl->background == color; }

void CDC::FillBackground()
{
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
