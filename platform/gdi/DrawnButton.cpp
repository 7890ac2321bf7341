/*
 * Buttons are placed, drawn and hit-tested on rectangles whose right and bottom are their last
 * pixels, so a rectangle from InCorner can go unchanged to Draw and Contains.
 */
#include "platform/gdi/DrawnButton.h"

#include "platform/gdi/CDC.h"

#include <algorithm>

namespace {

void DrawLine(CDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

}

void DrawnButton::Draw(CDC& dc, const CRect& rect, const std::string& label, int margin)
{
    Outline(dc, rect);
    // A grown button keeps its label in the middle of its height.
    const int labelTop = rect.top + std::max(margin, (rect.Height() - kLabelHeight) / 2);
    CRect labelRect { rect.left + margin, labelTop, rect.right, labelTop + kLabelHeight };
    dc.DrawText(label, &labelRect, DT_SINGLELINE);
}

void DrawnButton::Outline(CDC& dc, const CRect& rect)
{
    // LineTo leaves its end point unpainted, so each side runs one pixel further; without that the
    // bottom right corner would stay open.
    DrawLine(dc, rect.left, rect.top, rect.right + 1, rect.top);
    DrawLine(dc, rect.right, rect.top, rect.right, rect.bottom + 1);
    DrawLine(dc, rect.left, rect.bottom, rect.right + 1, rect.bottom);
    DrawLine(dc, rect.left, rect.top, rect.left, rect.bottom + 1);
}

CRect DrawnButton::Extent(int width, int height, int minimumSide)
{
    return { 0, 0, std::max(width, minimumSide), std::max(height, minimumSide) };
}

CRect DrawnButton::InCorner(
    int index, int width, int height, int margin, int viewWidth, int viewHeight, int minimumSide)
{
    const CRect size = Extent(width, height, minimumSide);
    // In a 240 x 320 view, 64 x 24 buttons with margin 4 and no minimum side put index 0 at left
    // 172, top 292, right 235, bottom 315, and index 1 at left 104.
    const int top = viewHeight - size.Height() - margin;
    const int left = viewWidth - (index + 1) * (size.Width() + margin);
    return { left, top, left + size.Width() - 1, top + size.Height() - 1 };
}

int DrawnButton::LabelledWidth(const std::string& label, int margin)
{
    const CDC measuring;
    return measuring.GetTextWidth(label) + 2 * margin;
}

bool DrawnButton::Contains(const CRect& rect, CPoint tap)
{
    return tap.x >= rect.left && tap.x <= rect.right && tap.y >= rect.top && tap.y <= rect.bottom;
}
