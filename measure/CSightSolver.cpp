/*
 * Works out a height or a distance from the pixel slopes of two sight lines and the one length
 * that is known. SetHeight or SetDistance decides which length is given; GetHeight and GetDistance
 * return it as it is or compute the other from the points. The points fill in a fixed order, and
 * undo and nudge find the newest by walking that order backwards, so no counter has to be kept in
 * step.
 */
#include "measure/CSightSolver.h"

#include "platform/core/Angles.h"
#include "platform/core/Saturate.h"

#include <cmath>
#include <cstdint>

namespace {

// How far the top line rises above the bottom one per unit of distance.
double RiseBetween(double top, double bottom)
{
    // A foot below the horizontal has a negative tangent, so subtracting it adds to the rise: 45
    // and -45 degrees give 1 - (-1) = 2, and a distance of 10 then means a height of 20.
    return std::tan(top * kRadiansPerDegree) - std::tan(bottom * kRadiansPerDegree);
}

bool IsPlaced(CPoint point) { return point.x != 0 || point.y != 0; }

// A coordinate difference, formed in 64 bits so that points nudged to the ends of the
// 32-bit range cannot overflow; within that range it equals the 32-bit difference.
double Difference(int a, int b) { return static_cast<double>(static_cast<std::int64_t>(a) - b); }

}

int CSightSolver::SetHeight(double value)
{
    m_dHeight = value;
    m_nKnown = KNOWN_HEIGHT;
    return TRUE;
}

int CSightSolver::SetDistance(double value)
{
    m_dDistance = value;
    m_nKnown = KNOWN_DISTANCE;
    return TRUE;
}

int CSightSolver::ResetPoints()
{
    // Clears the points alone; the known length and which one it is stay for the next measurement.
    SetPoints({}, {}, {}, {});
    return TRUE;
}

void CSightSolver::SetPoints(CPoint topLeft, CPoint topRight, CPoint bottomLeft, CPoint bottomRight)
{
    m_ptTopLeft = topLeft;
    m_ptTopRight = topRight;
    m_ptBottomLeft = bottomLeft;
    m_ptBottomRight = bottomRight;
}

// The eye-side point of each line must lie strictly left of its object-side point.
int CSightSolver::AddPoint(CPoint point)
{
    if (!IsPlaced(m_ptTopRight)) {
        m_ptTopRight = point;
        return TRUE;
    }
    if (!IsPlaced(m_ptTopLeft)) {
        // An equal x is refused too, since the slope divides by the run between the two points. A
        // refusal changes nothing, so the next point is tried for the same place.
        if (point.x >= m_ptTopRight.x)
            return FALSE;
        m_ptTopLeft = point;
        return TRUE;
    }
    if (!IsPlaced(m_ptBottomRight)) {
        m_ptBottomRight = point;
        return TRUE;
    }
    if (!IsPlaced(m_ptBottomLeft)) {
        if (point.x >= m_ptBottomRight.x)
            return FALSE;
        m_ptBottomLeft = point;
        return TRUE;
    }
    return FALSE;
}

// Testing the last place is enough for tapped points, as AddPoint gets there only after filling
// the other three.
int CSightSolver::IsComplete() const { return IsPlaced(m_ptBottomLeft) ? TRUE : FALSE; }

CPoint* CSightSolver::LastPlacedPoint()
{
    // The reverse of AddPoint's order; the two must change together.
    for (CPoint* point : { &m_ptBottomLeft, &m_ptBottomRight, &m_ptTopLeft, &m_ptTopRight }) {
        if (IsPlaced(*point))
            return point;
    }
    return nullptr;
}

std::optional<CPoint> CSightSolver::LastPoint() const
{
    for (const CPoint& point : { m_ptBottomLeft, m_ptBottomRight, m_ptTopLeft, m_ptTopRight }) {
        if (IsPlaced(point))
            return point;
    }
    return std::nullopt;
}

int CSightSolver::RemoveLastPoint()
{
    CPoint* last = LastPlacedPoint();
    if (!last)
        return FALSE;
    *last = {};
    return TRUE;
}

int CSightSolver::NudgeLastPoint(int bHorizontal, int nDelta)
{
    CPoint* last = LastPlacedPoint();
    if (!last)
        return FALSE;
    int& coordinate = bHorizontal ? last->x : last->y;
    // The new position is not checked against the line's other end here; IsReady compares them
    // when a length is computed.
    coordinate = SaturatingAdd(coordinate, nDelta);
    return TRUE;
}

int CSightSolver::IsReady() const
{
    // An eye-side point nudged to the right of its partner fails this, and the computed length is
    // then withheld.
    return m_ptTopLeft.x <= m_ptTopRight.x && m_ptBottomLeft.x <= m_ptBottomRight.x ? TRUE : FALSE;
}

int CSightSolver::HeightFromDistance(double* result, double distance) const
{
    if (distance < 0.0)
        return FALSE;
    // Screen rows grow downwards, so the bottom line takes right minus left and the top line left
    // minus right; both are positive when the lines spread apart. With the eye at (0, 160), a foot
    // at (200, 200) and a top at (200, 100), a distance of 100 gives 20 below and 30 above, 50 in
    // all.
    const double bottomRise
        = Difference(m_ptBottomRight.y, m_ptBottomLeft.y) / Difference(m_ptBottomRight.x, m_ptBottomLeft.x);
    const double below = bottomRise * distance;
    const double topRise = Difference(m_ptTopLeft.y, m_ptTopRight.y) / Difference(m_ptTopRight.x, m_ptTopLeft.x);
    const double above = topRise * distance;
    *result = below + above;
    return TRUE;
}

// height / (tan T - tan B), both tangents brought to a common denominator.
int CSightSolver::DistanceFromHeight(double* result, double height) const
{
    if (height < 0.0)
        return FALSE;
    const double topRun = Difference(m_ptTopRight.x, m_ptTopLeft.x);
    const double bottomRun = Difference(m_ptBottomRight.x, m_ptBottomLeft.x);
    const double numerator = (bottomRun * topRun) * height;
    // For the same points and a height of 50 this is 60 * 200 + 40 * 200 = 20000 under a numerator
    // of 2000000, which gives back the distance of 100.
    const double denominator = Difference(m_ptTopLeft.y, m_ptTopRight.y) * bottomRun
        + Difference(m_ptBottomRight.y, m_ptBottomLeft.y) * topRun;
    *result = numerator / denominator;
    return TRUE;
}

int CSightSolver::HeightFromAngles(double* result, double distance, double top, double bottom)
{
    if (distance < 0.0)
        return FALSE;
    *result = distance * RiseBetween(top, bottom);
    return TRUE;
}

int CSightSolver::DistanceFromAngles(double* result, double height, double top, double bottom)
{
    if (height < 0.0)
        return FALSE;
    *result = height / RiseBetween(top, bottom);
    return TRUE;
}

int CSightSolver::GetHeight(double* result)
{
    if (m_nKnown != KNOWN_HEIGHT) {
        // The field is overwritten but m_nKnown is not, so the next call computes again from the
        // points as they then stand. On failure the caller's result is left untouched.
        if (!IsReady() || !HeightFromDistance(&m_dHeight, m_dDistance))
            return FALSE;
    }
    *result = m_dHeight;
    return TRUE;
}

int CSightSolver::GetDistance(double* result)
{
    if (m_nKnown != KNOWN_DISTANCE) {
        if (!IsReady() || !DistanceFromHeight(&m_dDistance, m_dHeight))
            return FALSE;
    }
    *result = m_dDistance;
    return TRUE;
}

double CSightSolver::GetTopAngle() const
{
    return std::atan(Difference(m_ptTopLeft.y, m_ptTopRight.y) / Difference(m_ptTopRight.x, m_ptTopLeft.x))
        * kDegreesPerRadian;
}

double CSightSolver::GetBottomAngle() const
{
    // Left minus right, unlike the bottom slope in HeightFromDistance, so that a foot below the
    // eye comes out negative: rows 160 and 200 over a run of 200 give about -11.3 degrees.
    return std::atan(Difference(m_ptBottomLeft.y, m_ptBottomRight.y) / Difference(m_ptBottomRight.x, m_ptBottomLeft.x))
        * kDegreesPerRadian;
}
