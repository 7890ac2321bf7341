#include "settings/TrueSize.h"

#include "settings/CSettingsStore.h"

#include <cmath>

namespace {

constexpr double kMillimetresPerInch = 25.4;

// The screen's diagonal counted in display pixels.
double DisplayPixels(const ScreenFacts& screen)
{
    const double scale = screen.display ? screen.display->pixelsPerScreenPixel : 1.0;
    return std::hypot(static_cast<double>(screen.width), static_cast<double>(screen.height)) * scale;
}

bool IsUsablePitch(double pitch) { return std::isfinite(pitch) && pitch > 0.0; }

}

TrueSize CTrueSize::Decide(const ScreenFacts& screen)
{
    if (screen.display) {
        const std::optional<double> calibrated = CSettingsStore().LoadDisplayPitch(screen.display->name);
        if (calibrated && IsUsablePitch(*calibrated))
            return { InchesFromPitch(*calibrated, screen), TrueSizeSource::DisplayCalibration };
        if (screen.display->reportedPitch)
            return { InchesFromPitch(*screen.display->reportedPitch, screen), TrueSizeSource::Display };
    }
    return Load();
}

TrueSize CTrueSize::Load() { return FromStored(CSettingsStore().LoadScreenSize()); }

TrueSize CTrueSize::FromStored(std::optional<float> stored)
{
    if (!stored)
        return { kDefaultInches, TrueSizeSource::Default };
    return { static_cast<double>(*stored), TrueSizeSource::Stored };
}

// The display's own record is written second: a failure there leaves `ScreenSize` updated, which
// is what Screen Set always stored, and the caller says that the save failed.
std::optional<TrueSize> CTrueSize::Store(float inches, const ScreenFacts& screen)
{
    if (!CSettingsStore().SaveScreenSize(inches))
        return std::nullopt;
    if (!screen.display)
        return FromStored(inches);
    const double pitch = PitchFromInches(static_cast<double>(inches), screen);
    if (!IsUsablePitch(pitch) || !CSettingsStore().SaveDisplayPitch(screen.display->name, pitch))
        return std::nullopt;
    return TrueSize { InchesFromPitch(pitch, screen), TrueSizeSource::DisplayCalibration };
}

double CTrueSize::InchesFromPitch(double pitch, const ScreenFacts& screen)
{
    return DisplayPixels(screen) * pitch / kMillimetresPerInch;
}

double CTrueSize::PitchFromInches(double inches, const ScreenFacts& screen)
{
    return inches * kMillimetresPerInch / DisplayPixels(screen);
}

double CTrueSize::Usable(double inches)
{
    if (std::isfinite(inches) && inches > 0.0)
        return inches;
    return kDefaultInches;
}
