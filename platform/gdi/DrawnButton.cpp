#include "platform/gdi/DrawnButton.h"

#include "platform/gdi/CDC.h"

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
    CRect labelRect { rect.left + margin, rect.top + margin, rect.right, rect.top + margin + kLabelHeight };
    dc.DrawText(label, &labelRect, DT_SINGLELINE);
}

void DrawnButton::Outline(CDC& dc, const CRect& rect)
{
    DrawLine(dc, rect.left, rect.top, rect.right + 1, rect.top);
    DrawLine(dc, rect.right, rect.top, rect.right, rect.bottom + 1);
    DrawLine(dc, rect.left, rect.bottom, rect.right + 1, rect.bottom);
    DrawLine(dc, rect.left, rect.top, rect.left, rect.bottom + 1);
}
