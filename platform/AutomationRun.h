#pragma once

#include "platform/RunOptions.h"

// The platform's side of headless automation: set up from the options, run the
// script to its end, write the snapshot and the trace.
namespace AutomationRun {

// FALSE with a message on stderr when the script cannot be read.
bool Configure(const RunOptions& options);
// Acts out the script (or nothing), then writes the outputs; the process's exit status.
int RunScript();
void NotifyQuit(int exitCode);

}
