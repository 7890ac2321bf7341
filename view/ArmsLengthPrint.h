#pragma once

#include "platform/gdi/CFont.h"
#include "platform/gdi/CObjectSelection.h"
#include "platform/window/TouchTarget.h"

class InstrumentHost;

// Where a finger works the screen the instruments are read at arm's length: their numbers are
// drawn with digits at least this tall, as the platform's own texts there.
inline constexpr double kArmsLengthDigitMm = TouchTarget::kArmsLengthDigitMm;

// The font's pixel size for that print on the host's screen; 0 where no finger works it and
// the handheld's print stays.
int ArmsLengthPixelSize(const InstrumentHost& host);

// That print selected into a paint's context for as long as it lives; the context's own font
// where no finger works the screen.
class ArmsLengthFont {
public:
    ArmsLengthFont(CDC& dc, const InstrumentHost& host);
    // Whether the larger print is in use.
    bool Large() const { return m_bLarge; }

private:
    CFont m_font;
    CObjectSelection m_selection;
    bool m_bLarge { false };
};
