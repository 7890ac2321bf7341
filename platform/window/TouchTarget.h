#pragma once

#include "platform/core/DisplayFacts.h"

#include <optional>

// Finger-sized controls: the least length of the shorter side of every control a finger uses,
// in device-screen pixels. Drawings stay in device-screen pixels; only controls grow.
namespace TouchTarget {

// Touch guidelines ask for 7 to 9 mm; Apple's 44 pt is about 7 mm.
inline constexpr double kPhoneMm = 7.0;
// A display with a smaller diagonal is held in the hand: a phone.
inline constexpr double kPhoneDiagonalInches = 8.0;
// The device-screen pixel's size where no display tells one (headless, an implausible size):
// 96 pixels per inch, the common reference pixel.
inline constexpr double kReferencePixelMm = kMmPerInch / 96.0;
// Where a finger works the screen its texts are read at arm's length: digits at least this tall.
inline constexpr double kArmsLengthDigitMm = 2.5;
// --touch-size accepts 0 (off) to this many millimetres.
inline constexpr double kMaxSizeMm = 20.0;

// The millimetres of one display pixel: those a calibration or Screen Set made on the display
// gives (`calibratedPitch`), else those the display reports plausibly; nullopt where neither is.
std::optional<double> DisplayPitch(const std::optional<DisplayFacts>& display, std::optional<double> calibratedPitch);

// Whether the display is held in the hand: a known pitch and a diagonal under kPhoneDiagonalInches.
bool IsPhone(const std::optional<DisplayFacts>& display, std::optional<double> calibratedPitch = std::nullopt);

// The millimetres of one device-screen pixel: the display's, or the reference pixel's. A record
// more than a tenth away from the display's own report (a standard diagonal chosen for another
// handheld) gives way to the report, so that millimetres stay the panel's.
double DevicePixelMm(const std::optional<DisplayFacts>& display, std::optional<double> calibratedPitch = std::nullopt);

// The rule. `sizeMm` is --touch-size: it applies on any display (0 turns the controls off);
// without it, a phone's controls take kPhoneMm and every other display's keep their size (0).
int Pixels(
    const std::optional<DisplayFacts>& display, std::optional<double> calibratedPitch, std::optional<double> sizeMm);

// The screen the size is worked out for from now on: the display showing it and its calibrated
// pitch, with the run's --touch-size.
void Follow(const std::optional<DisplayFacts>& display, std::optional<double> calibratedPitch);

}

// The size worked out for the display showing the device screen now: 0 when controls keep their
// size. The device screen follows the display it is shown on from its start; without one, no
// display is known.
int TouchTargetPixels();

// The millimetres of one device-screen pixel on the display showing the screen now.
double TouchPixelMm();

// The device-screen pixels that `mm` millimetres span on the display showing the screen now,
// rounded up, as a finger's distances are measured.
int TouchPixelsForMm(double mm);
