#include "platform/window/TouchTarget.h"

#include "platform/core/RunSettings.h"
#include "platform/core/Truncate.h"

#include <cmath>
#include <utility>

namespace {

// Keeps a size that the pixels already reach, up to rounding, from taking a pixel more.
constexpr double kRoundingSlack = 1e-6;
// A record further than this from the display's own report is a diagonal set by hand, not the
// panel's size: a finger keeps the size it has.
constexpr double kContradictedShare = 0.10;

// The millimetres a finger's distances are measured in: the record's pitch unless the
// display's report contradicts it.
std::optional<double> RealPitch(const std::optional<DisplayFacts>& display, std::optional<double> calibratedPitch)
{
    const std::optional<double> pitch = TouchTarget::DisplayPitch(display, calibratedPitch);
    const std::optional<double> reported = display ? display->reportedPitch : std::nullopt;
    if (!pitch || !reported || !(*reported > 0.0))
        return pitch;
    return std::abs(*pitch / *reported - 1.0) > kContradictedShare ? reported : pitch;
}

// The screen followed last.
struct Followed {
    std::optional<DisplayFacts> display;
    std::optional<double> calibratedPitch;
};

std::optional<Followed> s_followed;

int PixelsForMm(const std::optional<DisplayFacts>& display, std::optional<double> calibratedPitch, double mm)
{
    // At 0.25 mm a pixel, 7 mm is 28 pixels; a quotient a hair above 28 would be rounded up to 29
    // without the slack.
    return Trunc(std::ceil(mm / TouchTarget::DevicePixelMm(display, calibratedPitch) - kRoundingSlack));
}

const Followed& FollowedScreen()
{
    if (!s_followed)
        TouchTarget::Follow(std::nullopt, std::nullopt);
    return *s_followed;
}

}

std::optional<double> TouchTarget::DisplayPitch(
    const std::optional<DisplayFacts>& display, std::optional<double> calibratedPitch)
{
    if (!display)
        return std::nullopt;
    // A calibrated pitch wins even when it is zero or negative; the result is then nullopt, not
    // the reported pitch.
    const std::optional<double> pitch = calibratedPitch ? calibratedPitch : display->reportedPitch;
    return pitch && *pitch > 0.0 ? pitch : std::nullopt;
}

bool TouchTarget::IsPhone(const std::optional<DisplayFacts>& display, std::optional<double> calibratedPitch)
{
    const std::optional<double> pitch = DisplayPitch(display, calibratedPitch);
    // A diagonal of 2500 pixels at 0.06 mm is 150 mm, about 5.9 inches, and so a phone. A pitch
    // exists only with a display, which is why `display` can be read after the test.
    return pitch && display->DiagonalPixels() * *pitch / kMmPerInch < kPhoneDiagonalInches;
}

double TouchTarget::DevicePixelMm(const std::optional<DisplayFacts>& display, std::optional<double> calibratedPitch)
{
    const std::optional<double> pitch = RealPitch(display, calibratedPitch);
    return pitch ? *pitch * display->pixelsPerScreenPixel : kReferencePixelMm;
}

int TouchTarget::Pixels(
    const std::optional<DisplayFacts>& display, std::optional<double> calibratedPitch, std::optional<double> sizeMm)
{
    const double mm = sizeMm ? *sizeMm : (IsPhone(display, calibratedPitch) ? kPhoneMm : 0.0);
    // Written as a negation so that NaN, like zero and negative sizes, gives 0.
    if (!(mm > 0.0))
        return 0;
    return PixelsForMm(display, calibratedPitch, mm);
}

void TouchTarget::Follow(const std::optional<DisplayFacts>& display, std::optional<double> calibratedPitch)
{
    s_followed = Followed { display, calibratedPitch };
}

int TouchTargetPixels()
{
    const Followed& followed = FollowedScreen();
    return TouchTarget::Pixels(followed.display, followed.calibratedPitch, RunSettings::Current().touchSizeMm);
}

int TouchPixelsForMm(double mm)
{
    const Followed& followed = FollowedScreen();
    return PixelsForMm(followed.display, followed.calibratedPitch, mm);
}

double TouchPixelMm()
{
    const Followed& followed = FollowedScreen();
    return TouchTarget::DevicePixelMm(followed.display, followed.calibratedPitch);
}
