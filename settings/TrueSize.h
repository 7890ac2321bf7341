#pragma once

#include <optional>

// Where the diagonal the rulers are drawn for comes from.
enum class TrueSizeSource { Stored, Default };

struct TrueSize {
    double inches;
    TrueSizeSource source;
};

// The one place that decides the screen's true size: the diagonal that Screen Set or a
// calibration stored, or else the default every handheld of the usual size starts with.
class CTrueSize {
public:
    // The stored `ScreenSize` widened exactly to double, or the default when there is none.
    static TrueSize Load();
    static TrueSize FromStored(std::optional<float> stored);
    // Stores a confirmed diagonal as `ScreenSize`; what the view then uses, or nothing when the
    // save failed and nothing changed.
    static std::optional<TrueSize> Store(float inches);
    // A diagonal that is zero, negative, infinite or NaN calibrates nothing; the default then
    // stands in, so the rulers still show a usable scale.
    static double Usable(double inches);
    static double DefaultInches() { return kDefaultInches; }

private:
    static constexpr double kDefaultInches = 3.7;
};
