/*
 * Picks a digit height in pixels from the host's finger and pixel sizes, and selects a font of it
 * for one paint.
 */
#include "view/ArmsLengthPrint.h"

#include "platform/gdi/CFont.h"
#include "view/InstrumentHost.h"

int ArmsLengthPixelSize(const InstrumentHost& host)
{
    if (host.FingerPixels() == 0)
        return 0;
    return CFont::PixelSizeForDigits(kArmsLengthDigitMm, host.ScreenPixelMm());
}

// m_selection is declared after m_font and so destroyed first: the font outlives its selection.
ArmsLengthFont::ArmsLengthFont(CDC& dc, const InstrumentHost& host)
    : m_selection(dc)
{
    const int size = ArmsLengthPixelSize(host);
    if (size > 0 && m_font.CreatePixelFont(size))
        m_selection.Select(m_font);
    m_bLarge = size > 0;
}
