/*
 * Keeps a pen's style, width and colour, and counts the pens created and not yet deleted.
 */
#include "platform/gdi/CPen.h"

namespace {
int s_nLivePens = 0;
}

CPen::CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

CPen::~CPen() { DeleteObject(); }

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    // A created pen refuses new values until DeleteObject releases it.
    if (IsCreated())
        return FALSE;
    m_nStyle = style;
    m_nWidth = width;
    m_color = color;
    MarkCreated();
    return TRUE;
}

int CPen::LiveCount() { return s_nLivePens; }

int& CPen::LiveCounter() { return s_nLivePens; }
