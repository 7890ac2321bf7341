#pragma once

#include "platform/sensor/MountMatrix.h"
#include "settings/LevelZero.h"

#include <optional>

// The elevations of the device's three axes above the horizontal, in degrees: x to the
// screen's right, y to its top, z out of the screen. Each is atan2 of its own component over
// the other two, as ElevationDegrees gives y's.
struct AxisElevations {
    double x { 0 };
    double y { 0 };
    double z { 0 };
};

// Nullopt for a reading with no direction (zero or not finite).
std::optional<AxisElevations> ElevationsOf(const AxisVector& reading);

// How the phone rests: lying flat (the screen up within kFlatDegrees of the sky), standing on
// one of its edges, or face down within the same angle.
enum class LevelPose { Flat, BottomEdge, TopEdge, LeftEdge, RightEdge, FaceDown };

// What the level shows: lying flat, the tilts along the screen's x (its right side up is
// positive) and y (its top up is positive); on an edge, the edge's angle against the
// horizontal in `x`, positive where the end to the viewer's right stands higher.
struct LevelAngles {
    LevelPose pose { LevelPose::Flat };
    double x { 0 };
    double y { 0 };
};

class LevelMath {
public:
    // The screen up within this of the sky is flat; any more and the lowest edge is the one stood on.
    static constexpr double kFlatDegrees = 45.0;
    // Every shown angle within this is level, and the reading turns green.
    static constexpr double kLevelDegrees = 0.1;
    // After an arrival, a reading goes this far off before the next arrival sounds, so that a
    // jitter across kLevelDegrees does not sound again and again.
    static constexpr double kRearmDegrees = 0.2;

    static LevelPose PoseOf(const AxisElevations& elevations);
    // The angles of the pose, with the zero error taken off.
    static LevelAngles Angles(const AxisElevations& elevations, const LevelZero& zero);
    static bool IsLevel(const LevelAngles& angles) { return Off(angles) <= kLevelDegrees; }
    // The larger of the shown angles, in size.
    static double Off(const LevelAngles& angles);
    // The zero error from two readings without a zero, the second turned 180 degrees where the
    // first lay: the surface's slope changes sign, the error does not, so it is half their sum.
    // The error of the other pose is kept from `before`. Nullopt when the two poses differ or
    // the phone lies face down.
    static std::optional<LevelZero> TwoPositionZero(
        const LevelAngles& first, const LevelAngles& turned, const LevelZero& before);
};

// Says when a reading arrives at level: once, and again only after it went kRearmDegrees off.
class LevelArrival {
public:
    // true when this reading is the arrival.
    bool Add(const LevelAngles& angles);

private:
    bool m_bArmed { true };
};
