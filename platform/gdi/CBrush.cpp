/*
 * Sets a brush's colour once: creating an already created brush returns FALSE and leaves the
 * colour as it was.
 */
#include "platform/gdi/CBrush.h"

namespace {
int s_nLiveBrushes = 0;
}

CBrush::CBrush(COLORREF color) { CreateSolidBrush(color); }

CBrush::~CBrush() { DeleteObject(); }

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    if (IsCreated())
        return FALSE;
    m_color = color;
    MarkCreated();
    return TRUE;
}

int CBrush::LiveCount() { return s_nLiveBrushes; }

int& CBrush::LiveCounter() { return s_nLiveBrushes; }
