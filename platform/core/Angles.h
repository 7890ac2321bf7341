#pragma once

// Degrees and radians with pi taken to ten decimals, 3.1415926535, as every angle here is.
inline constexpr double kDegreesPerRadian = 57.29577951471995;
inline constexpr double kRadiansPerDegree = 0.017453292519444445;
