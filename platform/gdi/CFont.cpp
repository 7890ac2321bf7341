/*
 * A font here is just a pixel size with a live count, and the class functions measure digits in
 * the default face to find the size that gives a wanted height.
 */
#include "platform/gdi/CFont.h"

#include "platform/core/Truncate.h"
#include "platform/gdi/DefaultFont.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {
int s_nLiveFonts = 0;
}

CFont::CFont(int pixelSize) { CreatePixelFont(pixelSize); }

CFont::~CFont() { DeleteObject(); }

BOOL CFont::CreatePixelFont(int pixelSize)
{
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

int CFont::PixelSizeForDigits(double mm, double pixelMm)
{
    // Digits no screen needs taller, in pixels; a pixel size with no millimetres stops here.
    constexpr int kLargestDigits = 400;
    const int digits = std::clamp(Trunc(std::ceil(mm / pixelMm)), 1, kLargestDigits);
    int size = digits;
    // For 3 mm on pixels of 0.25 mm, digits is 12, and the size grows from 12 until the ink is 12
    // pixels tall or the size reaches 800.
    while (DigitHeight(size) < digits && size < 2 * kLargestDigits)
        ++size;
    return size;
}

int CFont::LiveCount() { return s_nLiveFonts; }

int& CFont::LiveCounter() { return s_nLiveFonts; }
