/*
 * Turns an acceleration vector into the angles a level shows. ElevationsOf gives each axis's
 * elevation, PoseOf picks the resting pose from them, and Angles reduces them to one or two tilts
 * less the stored zero. TwoPositionZero works that zero out from two such results, and
 * LevelArrival watches the stream of them for the moment level is reached.
 */
#include "measure/LevelMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Only the ratio counts, so the vector needs no scaling: 1 along and 1 across gives 45 degrees.
double Elevation(double along, double across1, double across2)
{
    return std::atan2(along, std::sqrt(across1 * across1 + across2 * across2)) * 180 / std::numbers::pi;
}

bool IsEdge(LevelPose pose) { return pose != LevelPose::Flat && pose != LevelPose::FaceDown; }

}

std::optional<AxisElevations> ElevationsOf(const AxisVector& reading)
{
    const bool finite = std::isfinite(reading.x) && std::isfinite(reading.y) && std::isfinite(reading.z);
    if (!finite || (reading.x == 0 && reading.y == 0 && reading.z == 0))
        return std::nullopt;
    return AxisElevations { Elevation(reading.x, reading.y, reading.z), Elevation(reading.y, reading.x, reading.z),
        Elevation(reading.z, reading.x, reading.y) };
}

// The reading points up, so the edge stood on is the one whose axis rises most.
LevelPose LevelMath::PoseOf(const AxisElevations& elevations)
{
    if (elevations.z >= kFlatDegrees)
        return LevelPose::Flat;
    if (elevations.z <= -kFlatDegrees)
        return LevelPose::FaceDown;
    // A tie between the two axes goes to y, so the bottom or top edge wins.
    if (std::abs(elevations.y) >= std::abs(elevations.x))
        return elevations.y >= 0 ? LevelPose::BottomEdge : LevelPose::TopEdge;
    return elevations.x >= 0 ? LevelPose::LeftEdge : LevelPose::RightEdge;
}

// On an edge the viewer sees the screen turned so that edge is down: the axis running to
// their right is x, -x, -y or y.
LevelAngles LevelMath::Angles(const AxisElevations& elevations, const LevelZero& zero)
{
    const LevelPose pose = PoseOf(elevations);
    switch (pose) {
    case LevelPose::Flat:
        return { pose, elevations.x - zero.x, elevations.y - zero.y };
    case LevelPose::BottomEdge:
        return { pose, elevations.x - zero.edge, 0 };
    case LevelPose::TopEdge:
        return { pose, -elevations.x - zero.edge, 0 };
    case LevelPose::LeftEdge:
        return { pose, -elevations.y - zero.edge, 0 };
    case LevelPose::RightEdge:
        return { pose, elevations.y - zero.edge, 0 };
    case LevelPose::FaceDown:
        break;
    }
    return { pose, 0, 0 };
}

double LevelMath::Off(const LevelAngles& angles)
{
    // Face down has no shown angle; 90 keeps its zeros from passing as level.
    if (angles.pose == LevelPose::FaceDown)
        return 90.0;
    return std::max(std::abs(angles.x), angles.pose == LevelPose::Flat ? std::abs(angles.y) : 0.0);
}

std::optional<LevelZero> LevelMath::TwoPositionZero(
    const LevelAngles& first, const LevelAngles& turned, const LevelZero& before)
{
    if (first.pose != turned.pose || first.pose == LevelPose::FaceDown)
        return std::nullopt;
    // Starting from the old zero keeps the part that belongs to the other pose. For example, a
    // slope of 1.0 with an error of 0.3 reads 1.3, then -0.7 when turned; half the sum is 0.3.
    LevelZero zero = before;
    if (IsEdge(first.pose)) {
        zero.edge = (first.x + turned.x) / 2;
        return zero;
    }
    zero.x = (first.x + turned.x) / 2;
    zero.y = (first.y + turned.y) / 2;
    return zero;
}

bool LevelArrival::Add(const LevelAngles& angles)
{
    // Between 0.1 and 0.2 degrees nothing changes: after an arrival, 0.15 and then 0.05 stays
    // quiet, while 0.25 and then 0.05 arrives again.
    if (LevelMath::Off(angles) > LevelMath::kRearmDegrees)
        m_bArmed = true;
    if (!m_bArmed || !LevelMath::IsLevel(angles))
        return false;
    m_bArmed = false;
    return true;
}
