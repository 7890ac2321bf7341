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

bool IsPositiveFinite(double value) { return std::isfinite(value) && value > 0.0; }

// The diagonal of `screen` when its display's pixels are `pitch` millimetres, and back.
double InchesFromPitch(double pitch, const ScreenFacts& screen)
{
    return DisplayPixels(screen) * pitch / kMillimetresPerInch;
}

double PitchFromInches(double inches, const ScreenFacts& screen)
{
    return inches * kMillimetresPerInch / DisplayPixels(screen);
}

TrueSize FromStored(std::optional<float> stored)
{
    if (!stored)
        return { CTrueSize::DefaultInches(), TrueSizeSource::Default };
    return { static_cast<double>(*stored), TrueSizeSource::Stored };
}

}

TrueSize CTrueSize::Decide(const ScreenFacts& screen)
{
    if (screen.display) {
        const std::optional<double> calibrated = CSettingsStore().LoadDisplayPitch(screen.display->name);
        if (calibrated && IsPositiveFinite(*calibrated))
            return { InchesFromPitch(*calibrated, screen), TrueSizeSource::DisplayCalibration };
        if (screen.display->reportedPitch)
            return { InchesFromPitch(*screen.display->reportedPitch, screen), TrueSizeSource::Display };
    }
    return Load();
}

TrueSize CTrueSize::Load() { return FromStored(CSettingsStore().LoadScreenSize()); }

// The display's own record is written second: a failure there leaves `ScreenSize` updated, which
// is what Screen Set always stored, and the caller says that the save failed.
std::optional<TrueSize> CTrueSize::Store(float inches, const ScreenFacts& screen)
{
    if (!CSettingsStore().SaveScreenSize(inches))
        return std::nullopt;
    if (!screen.display)
        return FromStored(inches);
    const double pitch = PitchFromInches(static_cast<double>(inches), screen);
    if (!IsPositiveFinite(pitch) || !CSettingsStore().SaveDisplayPitch(screen.display->name, pitch))
        return std::nullopt;
    return TrueSize { InchesFromPitch(pitch, screen), TrueSizeSource::DisplayCalibration };
}

double CTrueSize::Usable(double inches) { return IsPositiveFinite(inches) ? inches : kDefaultInches; }
