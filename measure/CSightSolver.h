#pragma once

#include "platform/core/Types.h"

#include <optional>

// Four tapped points spanning two sight lines, one known length and the arithmetic that
// turns them into the other length and the two elevation angles. Lengths carry no unit.
//
// The points are placed in the order P2, P1, P4, P3: the object-side (right) end of the top
// line, its eye-side (left) end, then the same for the bottom line. A point at (0, 0) counts
// as not placed.
class CSightSolver {
public:
    static constexpr int KNOWN_DISTANCE = 1;
    static constexpr int KNOWN_HEIGHT = 2;

    CSightSolver() = default;
    virtual ~CSightSolver() = default;

    int SetHeight(double value);
    int SetDistance(double value);
    int ResetPoints();
    // Writes all four points at once: P1 and P2 span the top line, P3 and P4 the bottom one.
    void SetPoints(CPoint topLeft, CPoint topRight, CPoint bottomLeft, CPoint bottomRight);

    int AddPoint(CPoint point);
    int IsComplete() const;
    int RemoveLastPoint();
    int NudgeLastPoint(int bHorizontal, int nDelta);
    // The point that RemoveLastPoint and NudgeLastPoint act on; nullopt when none is placed.
    std::optional<CPoint> LastPoint() const;
    int IsReady() const;

    int HeightFromDistance(double* result, double distance) const;
    int DistanceFromHeight(double* result, double height) const;
    // The same two formulas from the lines' elevations in degrees, as a tilt sensor measures
    // them, rather than from points rounded to whole pixels.
    static int HeightFromAngles(double* result, double distance, double top, double bottom);
    static int DistanceFromAngles(double* result, double height, double top, double bottom);
    // The known length, or the other one computed afresh and kept in its field.
    int GetHeight(double* result);
    int GetDistance(double* result);
    double GetTopAngle() const;
    double GetBottomAngle() const;

    int Known() const { return m_nKnown; }
    CPoint TopLeft() const { return m_ptTopLeft; }
    CPoint TopRight() const { return m_ptTopRight; }
    CPoint BottomLeft() const { return m_ptBottomLeft; }
    CPoint BottomRight() const { return m_ptBottomRight; }

private:
    CPoint* LastPlacedPoint();

    int m_nKnown { 0 };
    CPoint m_ptTopLeft;
    CPoint m_ptTopRight;
    CPoint m_ptBottomLeft;
    CPoint m_ptBottomRight;
    double m_dHeight { 0.0 };
    double m_dDistance { 0.0 };
};
