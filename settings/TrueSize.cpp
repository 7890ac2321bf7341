/*
 * Turns the size of a display's pixels into the diagonal of the screen drawn on it, and back. The
 * pitch, in millimetres per display pixel, is what records and reports hold, because it stays true
 * when the screen is resized, while a diagonal belongs to one screen size. Deciding goes from
 * pitch to inches; storing goes from inches to pitch, saves, and returns the size to use next. The
 * class keeps no state, so callers pass in the size in use and the screen it was decided for.
 */
#include "settings/TrueSize.h"

#include "platform/core/PixelLength.h"
#include "settings/CSettingsStore.h"
#include "settings/DisplayKeyName.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

bool IsPositiveFinite(double value) { return std::isfinite(value) && value > 0.0; }

// The screen's diagonal counted in display pixels.
double DisplayPixels(const ScreenFacts& screen)
{
    // A 240 x 320 screen has a diagonal of 400; at 2 display pixels per screen pixel that counts
    // as 800.
    const double scale = screen.display ? screen.display->pixelsPerScreenPixel : 1.0;
    return Diagonal(screen.width, screen.height) * scale;
}

// The diagonal of `screen` when its display's pixels are `pitch` millimetres, and back.
double InchesFromPitch(double pitch, const ScreenFacts& screen)
{
    return PixelLength::OfMillimetres(pitch, DisplayPixels(screen)).DiagonalInches();
}

double PitchFromInches(double inches, const ScreenFacts& screen)
{
    return PixelLength::OfDiagonal(inches, DisplayPixels(screen)).Millimetres();
}

TrueSize FromStored(std::optional<float> stored)
{
    if (!stored)
        return { CTrueSize::DefaultInches(), TrueSizeSource::Default };
    // Widening keeps the float's own value: a stored 3.7f becomes about 3.70000005, not the double
    // 3.7.
    return { static_cast<double>(*stored), TrueSizeSource::Stored };
}

std::optional<DisplayRecord> FindRecord(const DisplayFacts& display)
{
    for (const std::string& name : DisplayRecordNames(display)) {
        const std::optional<DisplayRecord> record = CSettingsStore().LoadDisplayRecord(name);
        // A record with an unusable pitch is passed over, so the next name still gets its turn.
        if (record && IsPositiveFinite(record->pitch))
            return record;
    }
    return std::nullopt;
}

TrueSizeSource SourceOf(RecordMaker maker)
{
    return maker == RecordMaker::ScreenSet ? TrueSizeSource::DisplayScreenSet : TrueSizeSource::DisplayCalibration;
}

// The display's record, else its plausible report; nothing headless or where neither is.
std::optional<TrueSize> FromDisplay(const ScreenFacts& screen)
{
    if (!screen.display)
        return std::nullopt;
    if (const std::optional<DisplayRecord> record = FindRecord(*screen.display))
        return TrueSize { InchesFromPitch(record->pitch, screen), SourceOf(record->maker) };
    if (screen.display->reportedPitch)
        return TrueSize { InchesFromPitch(*screen.display->reportedPitch, screen), TrueSizeSource::Display };
    return std::nullopt;
}

// Needs a display: callers test for one first. The pitch is checked before the save, so an
// unusable diagonal writes nothing. Only the first of the display's names is written, which is
// also the first FindRecord tries.
std::optional<TrueSize> StoreWithRecord(float inches, const ScreenFacts& screen, DisplayRecord record)
{
    if (!IsPositiveFinite(record.pitch)
        || !CSettingsStore().SaveScreenSizeAndRecord(inches, DisplayRecordNames(*screen.display).front(), record))
        return std::nullopt;
    return TrueSize { InchesFromPitch(record.pitch, screen), SourceOf(record.maker) };
}

std::optional<TrueSize> StoreScreenSizeOnly(float inches)
{
    if (!CSettingsStore().SaveScreenSize(inches))
        return std::nullopt;
    return FromStored(inches);
}

}

TrueSize CTrueSize::Decide(const ScreenFacts& screen) { return FromDisplay(screen).value_or(Load()); }

TrueSize CTrueSize::Follow(const ScreenFacts& screen, const ScreenFacts& before, TrueSize held, TrueSize stated)
{
    if (!screen.display)
        return held;
    if (const std::optional<TrueSize> fromDisplay = FromDisplay(screen))
        return *fromDisplay;
    // Where nothing is known of the display's size: the stated diagonal as a start would draw it,
    // except in a window on the same display, whose ruler never stretches with the window.
    if (before.display != screen.display || screen.wholeDisplay)
        return stated;
    // The held diagonal belongs to the old size, so its pitch is taken there. Four inches over 400
    // pixels is 0.254 mm; the same pitch over 800 pixels gives 8 inches.
    const double pitch = PitchFromInches(held.inches, before);
    return IsPositiveFinite(pitch) ? TrueSize { InchesFromPitch(pitch, screen), held.source } : held;
}

TrueSize CTrueSize::Load() { return FromStored(CSettingsStore().LoadScreenSize()); }

double CTrueSize::StatedInches(TrueSize size, const ScreenFacts& screen)
{
    if (!screen.display)
        return size.inches;
    // Scales by pixel counts: 4 inches over a window of 800 display pixels, on a display 2000
    // pixels across its diagonal, states 10 inches.
    return size.inches * screen.display->DiagonalPixels() / DisplayPixels(screen);
}

std::optional<TrueSize> CTrueSize::StoreScreenSet(float stated, const ScreenFacts& screen, TrueSize inUse)
{
    if (!screen.display)
        return StoreScreenSizeOnly(stated);
    const double kept = PitchFromInches(inUse.inches, screen);
    // The stated value is a float, so the size in use is rounded the same way before comparing.
    // Keeping the old pitch on a match stops that rounding from shifting the scale each time the
    // value is confirmed unchanged.
    const bool unchanged = stated == static_cast<float>(StatedInches(inUse, screen)) && IsPositiveFinite(kept);
    const double pitch
        = unchanged ? kept : PixelLength::OfDiagonal(stated, screen.display->DiagonalPixels()).Millimetres();
    return StoreWithRecord(stated, screen, { pitch, RecordMaker::ScreenSet });
}

std::optional<TrueSize> CTrueSize::StoreCalibration(float inches, const ScreenFacts& screen)
{
    if (!screen.display)
        return StoreScreenSizeOnly(inches);
    // The inches here span the screen alone, so the pitch comes from the screen's pixels, not the
    // whole display's as for a newly stated Screen Set.
    return StoreWithRecord(inches, screen, { PitchFromInches(inches, screen), RecordMaker::Calibration });
}

std::optional<TrueSize> CTrueSize::ForgetDisplay(const ScreenFacts& screen)
{
    if (!screen.display)
        return std::nullopt;
    std::vector<std::string> recorded;
    for (const std::string& name : DisplayRecordNames(*screen.display)) {
        // Tests only that a record loads, not its pitch, so one that FindRecord passes over is
        // forgotten too.
        if (CSettingsStore().LoadDisplayRecord(name))
            recorded.push_back(name);
    }
    if (!recorded.empty() && !CSettingsStore().ForgetDisplayRecords(recorded))
        return std::nullopt;
    // With the records gone, this falls to the display's report, then to the stored diagonal,
    // which is left as it was.
    return Decide(screen);
}

std::optional<double> CTrueSize::RecordedPitch(TrueSize size, const ScreenFacts& screen)
{
    const bool recorded
        = size.source == TrueSizeSource::DisplayCalibration || size.source == TrueSizeSource::DisplayScreenSet;
    if (!recorded || !screen.display)
        return std::nullopt;
    // Undoes InchesFromPitch, so `screen` must be the one `size` was decided for; another pixel
    // count would give another pitch.
    return PitchFromInches(size.inches, screen);
}

double CTrueSize::Usable(double inches) { return IsPositiveFinite(inches) ? inches : kDefaultInches; }
