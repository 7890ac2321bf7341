#pragma once

#include <optional>
#include <string>
#include <string_view>

// Millimetres in an inch.
inline constexpr double kMmPerInch = 25.4;

// The one record of what the window system tells of the display that shows the device screen.
struct DisplayFacts {
    // Maker, model and serial number joined by '|' ("BOE|PinePhone panel|0123"): with the
    // panel's size, what tells one display from another across runs.
    std::string identity;
    // The display's own pixels as it shows them now (after any rotation).
    int pixelWidth { 0 };
    int pixelHeight { 0 };
    // Display pixels along one pixel of the device screen: the compositor's scale times the zoom.
    double pixelsPerScreenPixel { 1.0 };
    // Millimetres of one display pixel, when the display's own report of its size is plausible.
    std::optional<double> reportedPitch;

    // The whole display's diagonal in its own pixels.
    double DiagonalPixels() const;

    friend bool operator==(const DisplayFacts&, const DisplayFacts&) = default;
};

// "WxH" in millimetres, e.g. "68x136" or "68.2x136.5"; nullopt unless both are positive numbers.
struct MillimetreSize {
    double width;
    double height;
};
std::optional<MillimetreSize> ParseMillimetreSize(std::string_view text);
