#pragma once

#include "platform/window/TouchTarget.h"

class InstrumentHost;

// Where a finger works the screen the instruments are read at arm's length: their numbers are
// drawn with digits at least this tall, as the platform's own texts there.
inline constexpr double kArmsLengthDigitMm = TouchTarget::kArmsLengthDigitMm;

// The font's pixel size for that print on the host's screen; 0 where no finger works it and
// the handheld's print stays.
int ArmsLengthPixelSize(const InstrumentHost& host);
