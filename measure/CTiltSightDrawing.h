#pragma once

#include "measure/CTiltSight.h"
#include "platform/core/Types.h"

#include <optional>
#include <string>

class CDC;

// What the sensor gives the screen at a paint: the corrected angle and whether it has
// settled, or why there is no reading and whether the sensor was busy.
struct TiltLive {
    std::optional<double> degrees;
    bool steady { false };
    std::string error;
    bool busy { false };
};

// How the screen is drawn: for hardware buttons in the handheld's font, or, where a finger
// works it, in print that can be read at arm's length with a drawn Undo.
struct TiltSightLook {
    bool finger { false };
    // The millimetres of one screen pixel, which size the print where a finger works the screen.
    double pixelMm { 0.0 };
    // The side a finger's controls need; 0 leaves them at their usual size.
    int controlSide { 0 };
};

// Everything one paint shows.
struct TiltSightState {
    const CTiltSight& sight;
    TiltLive live;
    // A lock was asked for while the reading moved.
    bool waiting { false };
    TiltSightLook look;
};

// The tilt sight's drawing: the known length and, once both angles are locked, the result as
// the measurement screen shows it; the live angle with its steadiness mark; the locked angles;
// what to do next; and the drawn controls. Every text fits or wraps within the view's width.
class CTiltSightDrawing {
public:
    enum class Control { None, Level, Undo };

    static void Draw(CDC& dc, const TiltSightState& state, int viewWidth, int viewHeight);
    static Control ControlAt(CPoint tap, const TiltSightLook& look, int viewWidth, int viewHeight);
    // Whether two readings draw the same: the angle to two decimals, the mark and the message.
    static bool LooksAlike(const TiltLive& a, const TiltLive& b);
};
