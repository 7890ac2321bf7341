/*
 * Decides whether the millimetres a display reports can be believed and, if so, derives its pitch;
 * it also works out an output's own pixels from a compositor's report. CheckReportedSize runs its
 * tests in a fixed order and the first that fails names the verdict, so only a Plausible result
 * carries a pitch. The functions keep no state between calls.
 */
#include "platform/window/DisplaySize.h"

#include "platform/core/Diagonal.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The densities assumed where no size is known: X's 96, Xvfb's and Qt's 100, the other values
// commonly passed to -dpi, and a millimetre a pixel (weston's headless output).
constexpr double kAssumedDpi[] = { 25.4, 72.0, 75.0, 96.0, 100.0, 120.0 };
// X servers round a made-up size to whole millimetres.
constexpr double kWholeMmSlack = 0.5 + 1e-6;
constexpr double kMinDpi = 20.0;
constexpr double kMaxDpi = 1200.0;
constexpr double kAspectTolerance = 0.05;
// Width x height in centimetres that EDID writers put for an aspect ratio.
constexpr std::pair<double, double> kAspectRatiosInCm[]
    = { { 16, 9 }, { 16, 10 }, { 4, 3 }, { 5, 4 }, { 21, 9 }, { 3, 2 } };

// Both sides must match at the same density. At 96 dpi, 1920 x 1080 pixels make 508 x 285.75 mm,
// so a report of 508 x 286 counts as made up.
bool IsMadeUp(double widthMm, double heightMm, int width, int height)
{
    for (double dpi : kAssumedDpi) {
        if (std::abs(widthMm - width * kMmPerInch / dpi) <= kWholeMmSlack
            && std::abs(heightMm - height * kMmPerInch / dpi) <= kWholeMmSlack)
            return true;
    }
    return false;
}

bool IsAspectRatioInCm(double widthMm, double heightMm)
{
    for (auto [wide, high] : kAspectRatiosInCm) {
        const bool same = std::abs(widthMm - wide * 10) <= 0.5 && std::abs(heightMm - high * 10) <= 0.5;
        const bool turned = std::abs(widthMm - high * 10) <= 0.5 && std::abs(heightMm - wide * 10) <= 0.5;
        if (same || turned)
            return true;
    }
    return false;
}

bool SameAspect(double widthMm, double heightMm, int width, int height)
{
    return std::abs((widthMm / heightMm) / (static_cast<double>(width) / height) - 1.0) <= kAspectTolerance;
}

}

DisplaySizeCheck CheckReportedSize(const ReportedDisplaySize& r)
{
    using enum DisplaySizeVerdict;
    // Written as !(x > 0) so that NaN fails too; past this point the divisions by a height or a
    // pixel count have non-zero divisors.
    if (!(r.widthMm > 0.0) || !(r.heightMm > 0.0) || !std::isfinite(r.widthMm) || !std::isfinite(r.heightMm)
        || r.pixelWidth <= 0 || r.pixelHeight <= 0)
        return { NotReported, std::nullopt };
    if (IsMadeUp(r.widthMm, r.heightMm, r.pixelWidth, r.pixelHeight)
        || (r.systemWidth > 0 && r.systemHeight > 0 && IsMadeUp(r.widthMm, r.heightMm, r.systemWidth, r.systemHeight)))
        return { AssumedDensity, std::nullopt };
    if (IsAspectRatioInCm(r.widthMm, r.heightMm))
        return { AspectRatioInCentimetres, std::nullopt };
    // A panel mounted turned reports its millimetres as built, its pixels as shown.
    double widthMm = r.widthMm;
    double heightMm = r.heightMm;
    // Pixels 1440 x 720 with 68 x 136 mm have aspects 2 and 0.5, so the sides are swapped to 136 x
    // 68. A size that fits neither way is swapped as well, which is why the aspect is tested again
    // below.
    if (!SameAspect(widthMm, heightMm, r.pixelWidth, r.pixelHeight))
        std::swap(widthMm, heightMm);
    const double pitch = Diagonal(widthMm, heightMm) / Diagonal(r.pixelWidth, r.pixelHeight);
    const double dpi = kMmPerInch / pitch;
    if (dpi < kMinDpi || dpi > kMaxDpi)
        return { DensityOutOfRange, std::nullopt };
    if (!SameAspect(widthMm, heightMm, r.pixelWidth, r.pixelHeight))
        return { AspectMismatch, std::nullopt };
    return { Plausible, pitch };
}

const char* DisplaySizeVerdictName(DisplaySizeVerdict verdict)
{
    switch (verdict) {
    case DisplaySizeVerdict::Plausible:
        return "plausible";
    case DisplaySizeVerdict::NotReported:
        return "not reported";
    case DisplaySizeVerdict::AssumedDensity:
        return "made up from an assumed density";
    case DisplaySizeVerdict::AspectRatioInCentimetres:
        return "an aspect ratio in centimetres";
    case DisplaySizeVerdict::DensityOutOfRange:
        return "density out of range";
    case DisplaySizeVerdict::AspectMismatch:
        return "aspect ratio unlike the pixels'";
    }
    return "";
}

OutputPixels PixelsOfOutput(const OutputReport& output)
{
    OutputPixels pixels { output.modeWidth, output.modeHeight, static_cast<double>(std::max(output.scale, 1)) };
    if (output.turned)
        std::swap(pixels.width, pixels.height);
    // The turn has to come first, as the logical width is compared with the width as shown. A 1080
    // x 1920 mode, turned, is 1920 wide; with a logical width of 1280 the ratio becomes 1920 /
    // 1280 = 1.5, replacing the whole-number scale.
    const bool scaledByCompositor
        = output.logicalWidth > 0 && output.logicalHeight > 0 && output.logicalWidth != pixels.width;
    if (scaledByCompositor)
        pixels.perLogicalPixel = static_cast<double>(pixels.width) / output.logicalWidth;
    return pixels;
}
