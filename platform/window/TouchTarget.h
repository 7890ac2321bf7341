#pragma once

#include "platform/window/DisplayInfo.h"
#include "platform/window/DisplaySize.h"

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
// --touch-size accepts 0 (off) to this many millimetres.
inline constexpr double kMaxSizeMm = 20.0;

// The display's diagonal in inches; nullopt without a plausible size.
std::optional<double> DiagonalInches(const DisplayInfo& display);

// Whether the display is held in the hand: a plausible size under kPhoneDiagonalInches.
bool IsPhone(const std::optional<DisplayInfo>& display);

// The millimetres of one device-screen pixel: the display's, or the reference pixel's.
double DevicePixelMm(const std::optional<DisplayInfo>& display);

// The rule. `sizeMm` is --touch-size: it applies on any display (0 turns the controls off);
// without it, a phone's controls take kPhoneMm and every other display's keep their size (0).
int Pixels(const std::optional<DisplayInfo>& display, std::optional<double> sizeMm);

// --touch-size MM for the rest of the run; nullopt leaves the choice to the display.
void SetSizeMm(std::optional<double> sizeMm);

}

// The rule applied to the display showing the device screen now: 0 when controls keep their size.
int TouchTargetPixels();

// The device-screen pixels that `mm` millimetres span on the display showing the screen now,
// rounded up, as a finger's distances are measured.
int TouchPixelsForMm(double mm);
