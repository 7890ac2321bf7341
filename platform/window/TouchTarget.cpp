#include "platform/window/TouchTarget.h"

#include "platform/core/Truncate.h"

#include <cmath>

namespace {

// Keeps a size that the pixels already reach, up to rounding, from taking a pixel more.
constexpr double kRoundingSlack = 1e-6;

std::optional<double> s_sizeMm;

int PixelsForMm(const std::optional<DisplayInfo>& display, double mm)
{
    return Trunc(std::ceil(mm / TouchTarget::DevicePixelMm(display) - kRoundingSlack));
}

}

std::optional<double> TouchTarget::DiagonalInches(const DisplayInfo& display)
{
    if (!display.pitchMm)
        return std::nullopt;
    return std::hypot(display.pixelWidth, display.pixelHeight) * *display.pitchMm / kMmPerInch;
}

bool TouchTarget::IsPhone(const std::optional<DisplayInfo>& display)
{
    const auto inches = display ? DiagonalInches(*display) : std::nullopt;
    return inches && *inches < kPhoneDiagonalInches;
}

double TouchTarget::DevicePixelMm(const std::optional<DisplayInfo>& display)
{
    const auto pitch = display ? DeviceScreenPitchMm(*display) : std::nullopt;
    return pitch && *pitch > 0.0 ? *pitch : kReferencePixelMm;
}

int TouchTarget::Pixels(const std::optional<DisplayInfo>& display, std::optional<double> sizeMm)
{
    const double mm = sizeMm ? *sizeMm : (IsPhone(display) ? kPhoneMm : 0.0);
    if (!(mm > 0.0))
        return 0;
    return PixelsForMm(display, mm);
}

void TouchTarget::SetSizeMm(std::optional<double> sizeMm) { s_sizeMm = sizeMm; }

int TouchTargetPixels() { return TouchTarget::Pixels(CurrentDisplayInfo(), s_sizeMm); }

int TouchPixelsForMm(double mm) { return PixelsForMm(CurrentDisplayInfo(), mm); }
