#pragma once

#include "measure/CTiltSight.h"
#include "platform/core/Types.h"

#include <optional>
#include <string>

class CDC;

// What the sensor gives the screen at a paint: the corrected angle and whether it has
// settled, or why there is no reading.
struct TiltLive {
    std::optional<double> degrees;
    bool steady { false };
    std::string error;
};

// The tilt sight's screen: the known length and, once both angles are locked, the result as
// the measurement screen shows it; the live angle with its steadiness mark; the locked angles;
// what to do next; and a drawn Level control.
class CTiltSightScreen {
public:
    enum class Control { None, Level };

    static void Draw(CDC& dc, const CTiltSight& sight, const TiltLive& live, int viewWidth, int viewHeight);
    static Control ControlAt(CPoint tap, int viewWidth, int viewHeight);

private:
    static void DrawMeasurement(CDC& dc, const CTiltSight& sight, int viewWidth);
    static void DrawLive(CDC& dc, const TiltLive& live, int viewWidth);
    static void DrawLocked(CDC& dc, const CTiltSight& sight, int viewWidth);
    static void DrawInstructions(CDC& dc, CTiltSight::Step step, int viewWidth);
    static CRect LevelRect(int viewWidth, int viewHeight);
};
