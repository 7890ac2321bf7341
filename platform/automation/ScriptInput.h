#pragma once

#include <functional>
#include <string>

// A script on standard input, read by the event loop as its lines arrive: while the script
// waits for its next line the windows paint, take taps and run their timers.
namespace ScriptInput {

enum class Result { Line, End, Stopped, Failed, Unwanted };

// Runs the event loop until a whole line has arrived (the last one may lack its newline),
// the input ends or fails, Stop is called, or `wanted` (when given) turns false: a dialog
// waiting for its lines that a tap closed.
Result NextLine(std::string& line, const std::function<bool()>& wanted = {});

// Ends the wait of NextLine, as the program quits while the script waits.
void Stop();

}
