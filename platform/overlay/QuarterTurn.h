#pragma once

#include <QRegion>
#include <QSize>
#include <QTransform>

// The exact map from an upright frame of `upright` size to the same frame turned `turns`
// quarter turns clockwise, its top left kept at the origin.
QTransform QuarterTurn(int turns, QSize upright);

// A region of the upright frame, turned with it, pixel for pixel.
QRegion TurnRegion(const QRegion& region, int turns, QSize upright);
