/*
 * Holds a font as nothing but a pixel size, and counts the fonts created and not yet deleted.
 */
#include "platform/gdi/CFont.h"

#include "platform/gdi/DefaultFont.h"

#include <QFontMetrics>
#include <QString>

namespace {
int s_nLiveFonts = 0;
}

CFont::CFont(int pixelSize) { CreatePixelFont(pixelSize); }

CFont::~CFont() { DeleteObject(); }

BOOL CFont::CreatePixelFont(int pixelSize)
{
    // A font already created keeps its size until DeleteObject; a zero or negative size leaves it
    // uncreated and uncounted.
    if (IsCreated() || pixelSize <= 0)
        return FALSE;
    m_nPixelSize = pixelSize;
    MarkCreated();
    return TRUE;
}

int CFont::DigitHeight(int pixelSize)
{
    QFont font = DefaultFont();
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).tightBoundingRect(QStringLiteral("0123456789")).height();
}

int CFont::LiveCount() { return s_nLiveFonts; }

int& CFont::LiveCounter() { return s_nLiveFonts; }
