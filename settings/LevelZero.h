#pragma once

// The level's zero error in degrees, as the two-position calibration finds it: the flat tilts
// along the screen's x and y, and the edge angle (a turn about the screen's normal, the same
// on every edge).
struct LevelZero {
    double x { 0 };
    double y { 0 };
    double edge { 0 };
};
