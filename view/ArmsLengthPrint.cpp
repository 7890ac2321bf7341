#include "view/ArmsLengthPrint.h"

#include "platform/gdi/CFont.h"
#include "view/InstrumentHost.h"

int ArmsLengthPixelSize(const InstrumentHost& host)
{
    if (host.FingerPixels() == 0)
        return 0;
    return CFont::PixelSizeForDigits(kArmsLengthDigitMm, host.ScreenPixelMm());
}
