#pragma once

#include <optional>
#include <string>

class QScreen;

// The display that shows the device screen's window, as far as the window system tells.
struct DisplayInfo {
    // Names the display across runs: maker, model, serial and its size in its own pixels,
    // joined by '|' ("BOE|PinePhone panel|0123|720x1440"); an empty field stays empty, and a
    // '|', '\' or control character inside a field becomes '_'.
    std::string key;
    // The display's size in its own (physical) pixels.
    int pixelWidth { 0 };
    int pixelHeight { 0 };
    // How many display pixels one device-screen pixel covers along a side: the compositor's
    // scale times the zoom.
    double physicalPerEmulated { 1.0 };
    // Millimetres per display pixel along the diagonal, only when the reported size is plausible.
    std::optional<double> pitchMm;
};

// Nullopt without a display: headless runs and before the device screen exists.
// The environment variable TEST_DISPLAY_MM=WxH, for tests only, replaces the millimetres the
// display reports (a compositor's headless output reports none); a malformed value is ignored
// with a warning.
std::optional<DisplayInfo> CurrentDisplayInfo();

// The same facts of any `display` showing a window whose pixels each cover `physicalPerEmulated`
// of the display's own along a side (Qt's device pixel ratio for that window).
DisplayInfo DisplayInfoOf(const QScreen& display, double physicalPerEmulated);

// The millimetres of one device-screen pixel along the diagonal; nullopt without a plausible size.
std::optional<double> DeviceScreenPitchMm(const DisplayInfo& display);
