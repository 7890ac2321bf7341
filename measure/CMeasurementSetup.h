#pragma once

#include "measure/CSightSolver.h"
#include "settings/MountainSettings.h"

// Starts a measurement: seeds the solver with the known length, clears its points and,
// for manually entered angles, places both sight lines on the screen at once.
class CMeasurementSetup {
public:
    // Seeds the height when it is known, else the distance. Clears the points.
    static void Seed(CSightSolver& solver, KnownLength known, double dHeight, double dDistance);
    // Places the sight lines from the settings' angles when they ask for manual angles.
    static void ApplyAngleMethod(
        CSightSolver& solver, const MountainSettings& settings, int screenWidth, int screenHeight);
    // Both lines start halfway down the left edge and end on the right edge at the rows
    // their elevations (degrees, positive upwards) give.
    static void PlaceSightLines(
        CSightSolver& solver, double angleTop, double angleBottom, int screenWidth, int screenHeight);
    // Seed from the stored settings, then ApplyAngleMethod: the whole repeated measurement.
    static void StartFromSettings(
        CSightSolver& solver, const MountainSettings& settings, int screenWidth, int screenHeight);
};
