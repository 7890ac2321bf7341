#pragma once

#include <optional>
#include <string>

// Where the diagonal the rulers are drawn for comes from.
enum class TrueSizeSource {
    DisplayCalibration, // a calibration or Screen Set made on this display
    Display, // the size the display reports of itself
    Stored, // the stored `ScreenSize`
    Default,
};

struct TrueSize {
    double inches;
    TrueSizeSource source;
};

// What the platform knows of the display the screen is shown on.
struct DisplayFacts {
    // Maker, model, serial number and size in pixels: what tells one display from another.
    std::string name;
    // Display pixels along one pixel of the emulated screen: the zoom times the display's scale.
    double pixelsPerScreenPixel { 1.0 };
    // Millimetres of one display pixel, when the display's own report of its size is plausible.
    std::optional<double> reportedPitch;

    friend bool operator==(const DisplayFacts&, const DisplayFacts&) = default;
};

// The screen a true size is decided for: its size in pixels and the display it is shown on,
// none when there is no display (headless).
struct ScreenFacts {
    int width { 0 };
    int height { 0 };
    std::optional<DisplayFacts> display;

    friend bool operator==(const ScreenFacts&, const ScreenFacts&) = default;
};

// The one place that decides the screen's true size. On a display it takes, in this order, a
// calibration made on that display, the display's own plausible size, the stored diagonal,
// and else the default every handheld of the usual size starts with. Without a display
// (headless) only the last two apply.
class CTrueSize {
public:
    static TrueSize Decide(const ScreenFacts& screen);
    // The stored `ScreenSize` widened exactly to double, or the default when there is none.
    static TrueSize Load();
    // Stores a confirmed diagonal as `ScreenSize` and, on a display, the pixel size it implies
    // for that display; what the view then uses, or nothing when a save failed.
    static std::optional<TrueSize> Store(float inches, const ScreenFacts& screen);
    // A diagonal that is zero, negative, infinite or NaN calibrates nothing; the default then
    // stands in, so the rulers still show a usable scale.
    static double Usable(double inches);
    static double DefaultInches() { return kDefaultInches; }

private:
    static constexpr double kDefaultInches = 3.7;
};
