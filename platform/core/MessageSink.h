#pragma once

#include <functional>
#include <string_view>

// Where a run's messages go: each call hands over whole lines of text, newlines included.
// The program's own sinks write through stdio, so that starting needs no C++ stream (each one
// would build the C++ locale, and the standard streams cost memory at load).
using MessageSink = std::function<void(std::string_view text)>;

// The text on standard error or standard output, through stdio's buffers as C++'s standard
// streams write (standard error unbuffered, standard output flushed at exit or by fflush).
void WriteToStandardError(std::string_view text);
void WriteToStandardOutput(std::string_view text);
