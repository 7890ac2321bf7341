#include "platform/gdi/CDC.h"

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
#include <utility>

// The device context's text: its font, the lines a word break makes, and the labels drawn.
namespace {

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

// One line at the rectangle's top left, clipped to it: the text's own extent is filled with the ground, then the
// glyphs are drawn. Text wholly outside the clip is not handed to the painter at all. A label whose glyphs
// keep inside its box is copied from the cache, which rendered it the same way once.
void PaintText(QImage& image, Rasterizer& raster, const CRect& rect, const std::string& text,
    const RenderedLabel& label, LabelColours colours, const QFont& font)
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
    painter.fillRect(extent, QColor(GetRValue(colours.ground), GetGValue(colours.ground), GetBValue(colours.ground)));
    painter.setFont(font);
    painter.setPen(QColor(GetRValue(colours.text), GetGValue(colours.text), GetBValue(colours.text)));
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
    m_trace.Add([&] { return DrawingTrace::Text(rect, format, m_textColor, text); });
    const QFont font = FontOf(m_pFont);
    const LabelColours colours { m_textColor, m_pPalette->ground };
    const RenderedLabel& label = LabelCache::Find(text, format, colours, font);
    if (Rasterizer* raster = RasterOverBackground())
        PaintText(*Target(), *raster, rect, text, label, colours, font);
    return label.height;
}

int CDC::GetTextWidth(const std::string& text) const
{
    return QFontMetrics(FontOf(m_pFont)).horizontalAdvance(QString::fromStdString(text));
}

int CDC::GetLineHeight() const { return QFontMetrics(FontOf(m_pFont)).height(); }
