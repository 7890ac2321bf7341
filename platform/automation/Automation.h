#pragma once

#include "platform/automation/RunOptions.h"

// Headless automation: the script, the sound log, the snapshot and the trace. For a
// --headless run it installs itself as the host driver, so that the script acts where a
// person would, and the outputs are written when the script ends.
namespace Automation {

// TRUE when the run can go on; FALSE with a message on stderr when the script cannot be read.
bool Install(const RunOptions& options);

}
