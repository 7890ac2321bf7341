#pragma once

// What became of a tap that places a point or locks an angle: taken, taken as the last one,
// refused, or come when nothing more is asked.
enum class TapOutcome { Accepted, Completed, Refused, Ignored };
