#pragma once

#include "platform/core/DisplayFacts.h"

#include <optional>

// Where the diagonal the rulers are drawn for comes from.
enum class TrueSizeSource {
    DisplayCalibration, // a calibration made on this display
    DisplayScreenSet, // a Screen Set made on this display
    Display, // the size the display reports of itself
    Stored, // the stored `ScreenSize`
    Default,
};

struct TrueSize {
    double inches;
    TrueSizeSource source;

    friend bool operator==(const TrueSize&, const TrueSize&) = default;
};

// The screen a true size is decided for: its size in pixels and the display it is shown on,
// none when there is no display (headless).
struct ScreenFacts {
    int width { 0 };
    int height { 0 };
    std::optional<DisplayFacts> display;
    // The screen is the display itself (--screen native): its size follows the display's, and
    // no person resizes it as a window.
    bool wholeDisplay { false };

    friend bool operator==(const ScreenFacts&, const ScreenFacts&) = default;
};

// The one place that decides the screen's true size. On a display it takes, in this order, the
// display's record (a calibration or Screen Set made on it), the display's own plausible size,
// the stored diagonal, and else the default every handheld of the usual size starts with.
// Without a display (headless) only the last two apply.
class CTrueSize {
public:
    // At start.
    static TrueSize Decide(const ScreenFacts& screen);
    // After a resize or a change of display, from `held`, the size in use on `before`: the
    // display's record or report as at start; where neither is, the pitch in use stays in a
    // window on the same display, and the stated diagonal applies on another display or where
    // the screen is the whole display, as a start there draws; headless, `held` stays.
    // `ScreenSize` is not read. `stated` is the size decided at start or confirmed last.
    static TrueSize Follow(const ScreenFacts& screen, const ScreenFacts& before, TrueSize held, TrueSize stated);
    // The stored `ScreenSize` widened exactly to double, or the default when there is none.
    static TrueSize Load();
    // The diagonal Screen Set states for `size`: on a display the whole display's, the panel or
    // monitor in its own pixels; headless the screen's.
    static double StatedInches(TrueSize size, const ScreenFacts& screen);
    // Screen Set's OK, `stated` as StatedInches states it: `ScreenSize` and, on a display, the
    // display's record, in one save. A value confirmed as it opened on keeps `inUse` exactly.
    // What the view then uses, or nothing when the save failed and nothing changed.
    static std::optional<TrueSize> StoreScreenSet(float stated, const ScreenFacts& screen, TrueSize inUse);
    // A calibration's OK: `inches` is the screen's diagonal; stored as Screen Set stores.
    static std::optional<TrueSize> StoreCalibration(float inches, const ScreenFacts& screen);
    // Back to the display's own size: forgets the display's records.
    static std::optional<TrueSize> ForgetDisplay(const ScreenFacts& screen);
    // The millimetres of one display pixel that a record of the display gives `size`; nothing
    // where no record decided it.
    static std::optional<double> RecordedPitch(TrueSize size, const ScreenFacts& screen);
    // A diagonal that is zero, negative, infinite or NaN calibrates nothing; the default then
    // stands in, so the rulers still show a usable scale.
    static double Usable(double inches);
    static double DefaultInches() { return kDefaultInches; }

private:
    static constexpr double kDefaultInches = 3.7;
};
