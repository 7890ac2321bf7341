#pragma once

#include <string>

// A script on standard input, read by the event loop as its lines arrive: while the script
// waits for its next line the windows paint, take taps and run their timers.
namespace ScriptInput {

enum class Result { Line, End, Stopped, Failed };

// Runs the event loop until a whole line has arrived (the last one may lack its newline),
// the input ends or fails, or Stop is called.
Result NextLine(std::string& line);

// Ends the wait of NextLine, as the program quits while the script waits.
void Stop();

}
