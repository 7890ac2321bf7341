/*
 * Brings a solver to the start of a measurement. Seeding has to come before the sight lines are
 * placed, as StartFromSettings does it, because it clears all four points and would wipe out lines
 * placed earlier.
 */
#include "measure/CMeasurementSetup.h"

#include "platform/core/Angles.h"
#include "platform/core/Truncate.h"

#include <cmath>

namespace {

// The row at the right edge of a line rising at `angle` degrees from (0, eyeRow).
int RowAtRightEdge(double angle, int eyeRow, int screenWidth)
{
    const double radians = angle * kRadiansPerDegree;
    const double slope = std::sin(radians) / std::cos(radians);
    // Rows grow downwards, so a rising line ends at a smaller row. With 10 degrees, eye row 160
    // and width 240 the rise is 42.3 and the row 117.
    return Trunc(double(eyeRow) - slope * double(screenWidth));
}

}

void CMeasurementSetup::Seed(CSightSolver& solver, KnownLength known, double dHeight, double dDistance)
{
    if (known == KnownLength::Height)
        solver.SetHeight(dHeight);
    else
        solver.SetDistance(dDistance);
    solver.ResetPoints();
}

void CMeasurementSetup::ApplyAngleMethod(
    CSightSolver& solver, const MountainSettings& settings, int screenWidth, int screenHeight)
{
    if (settings.AngleMethod == AngleSource::Manual)
        PlaceSightLines(solver, settings.AngleTop, settings.AngleBottom, screenWidth, screenHeight);
}

void CMeasurementSetup::PlaceSightLines(
    CSightSolver& solver, double angleTop, double angleBottom, int screenWidth, int screenHeight)
{
    const int half = screenHeight / 2;
    const CPoint eye { 0, half };
    // Both lines share the eye point. Setting all four points at once skips the tapping order and
    // normally leaves the solver complete.
    solver.SetPoints(eye, { screenWidth, RowAtRightEdge(angleTop, half, screenWidth) }, eye,
        { screenWidth, RowAtRightEdge(angleBottom, half, screenWidth) });
}

void CMeasurementSetup::StartFromSettings(
    CSightSolver& solver, const MountainSettings& settings, int screenWidth, int screenHeight)
{
    Seed(solver, settings.MountainMethod, settings.MountainHeight, settings.MountainDistance);
    ApplyAngleMethod(solver, settings, screenWidth, screenHeight);
}
