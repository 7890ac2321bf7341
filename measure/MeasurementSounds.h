#pragma once

#include "measure/TapOutcome.h"

// The sounds that answer a measurement's input, played from the program's directory.
class MeasurementSounds {
public:
    // The one sound for each outcome of a tap; none where it was ignored.
    static void For(TapOutcome outcome);
    static void Accepted();
    static void Refused();
    static void Completed();
    // The level's arrival: short, and played on while the level goes on polling.
    static void Level();
};
