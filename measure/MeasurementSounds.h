#pragma once

// The sounds that answer a measurement's input, played from the program's directory.
class MeasurementSounds {
public:
    static void Accepted();
    static void Refused();
    static void Completed();
};
