#include "platform/window/TouchTarget.h"

#include "platform/core/Truncate.h"

#include <cmath>

namespace {

// Keeps a size that the pixels already reach, up to rounding, from taking a pixel more.
constexpr double kRoundingSlack = 1e-6;

std::optional<double> s_sizeMm;

bool IsPhone(const std::optional<DisplayInfo>& display)
{
    const auto inches = display ? TouchTarget::DiagonalInches(*display) : std::nullopt;
    return inches && *inches < TouchTarget::kPhoneDiagonalInches;
}

}

std::optional<double> TouchTarget::DiagonalInches(const DisplayInfo& display)
{
    if (!display.pitchMm)
        return std::nullopt;
    return std::hypot(display.pixelWidth, display.pixelHeight) * *display.pitchMm / kMmPerInch;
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
    return Trunc(std::ceil(mm / DevicePixelMm(display) - kRoundingSlack));
}

void TouchTarget::SetSizeMm(std::optional<double> sizeMm) { s_sizeMm = sizeMm; }

int TouchTargetPixels() { return TouchTarget::Pixels(CurrentDisplayInfo(), s_sizeMm); }
