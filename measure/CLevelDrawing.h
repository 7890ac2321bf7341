#pragma once

#include "measure/CLevel.h"
#include "measure/CTiltSightDrawing.h"
#include "platform/core/Types.h"

#include <optional>
#include <string>

class CDC;

// What one paint of the level shows: the angles (held or live) and whether they have settled,
// or why there is no reading.
struct LevelLive {
    std::optional<LevelAngles> angles;
    bool steady { false };
    std::string error;
    bool busy { false };
};

struct LevelState {
    const CLevel& level;
    LevelLive live;
    // A hold or a calibration reading was asked for while the reading moved.
    bool waiting { false };
    TiltSightLook look;
};

// The level's drawing: lying flat, the tilts along the screen's x and y over a bubble in a
// circle; on an edge, the edge's angle over a tube along it; green once level; what to do next;
// and the drawn Calibrate and Reset.
class CLevelDrawing {
public:
    enum class Control { None, Calibrate, Reset };

    // How far from level the bubble reaches the circle's rim or the tube's end.
    static constexpr double kBubbleRangeDegrees = 5.0;

    static void Draw(CDC& dc, const LevelState& state, int viewWidth, int viewHeight);
    static Control ControlAt(CPoint tap, const TiltSightLook& look, int viewWidth, int viewHeight);
    // Whether two readings draw the same: the angles to two decimals, the pose, the mark and the message.
    static bool LooksAlike(const LevelLive& a, const LevelLive& b);
    // The angle as shown: "1.50\"".
    static std::string AngleText(double degrees);
};
