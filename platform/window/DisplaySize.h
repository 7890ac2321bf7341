#pragma once

#include "platform/core/DisplayFacts.h"

#include <optional>

// What a display reports of its size, and whether to believe it. Pure: no window system.

struct ReportedDisplaySize {
    // The display's own pixels, as it shows them now (after any rotation).
    int pixelWidth { 0 };
    int pixelHeight { 0 };
    // The same display in the pixels of the window system's geometry: the display's own pixels
    // on X11, its pixels divided by the compositor's scale on Wayland. The grid from which
    // made-up sizes are computed.
    int systemWidth { 0 };
    int systemHeight { 0 };
    // The size it reports, in millimetres, in either orientation.
    double widthMm { 0.0 };
    double heightMm { 0.0 };
};

enum class DisplaySizeVerdict {
    Plausible,
    // Zero, negative or not a number: nothing reported.
    NotReported,
    // Millimetres that are the pixels at an assumed density (Qt's 100 dpi when an output
    // reports nothing; an X server's 96 or 100 dpi, or its -dpi, without a monitor's size;
    // weston's headless output, a millimetre a pixel).
    AssumedDensity,
    // An aspect ratio written in centimetres (16 x 9 cm on a television) instead of a size.
    AspectRatioInCentimetres,
    // Fewer than 20 or more than 1200 pixels per inch: no screen a person reads is like that.
    DensityOutOfRange,
    // The millimetres' aspect ratio is not the pixels', turned either way.
    AspectMismatch,
};

struct DisplaySizeCheck {
    DisplaySizeVerdict verdict { DisplaySizeVerdict::NotReported };
    // Millimetres per display pixel, along the diagonal; only when the verdict is Plausible.
    std::optional<double> pitchMm;
};

DisplaySizeCheck CheckReportedSize(const ReportedDisplaySize& reported);

const char* DisplaySizeVerdictName(DisplaySizeVerdict verdict);

// What a compositor tells of an output: its current mode in the panel's own pixels, whether its
// transform turns it a quarter, its integer scale, and the logical size it gives its clients
// (xdg-output), 0 x 0 where it gives none.
struct OutputReport {
    int modeWidth { 0 };
    int modeHeight { 0 };
    bool turned { false };
    int scale { 1 };
    int logicalWidth { 0 };
    int logicalHeight { 0 };
};

// The output's own pixels as it shows them, and how many of them one of a client's logical
// pixels covers.
struct OutputPixels {
    int width { 0 };
    int height { 0 };
    double perLogicalPixel { 1.0 };
};

// A logical size smaller than the mode is the compositor's scale (fractional or not), done by
// the compositor; a logical size equal to it (mutter's integer scaling) leaves the client's
// integer scale to be shown as it is drawn.
OutputPixels PixelsOfOutput(const OutputReport& output);
