#pragma once

#include "platform/automation/RunOptions.h"
#include "platform/window/HostDriver.h"

#include <memory>
#include <optional>

// Headless automation: the script, the sound log, the snapshot and the trace. For a
// --headless run it installs itself as the host driver, so that the script acts where a
// person would, and the outputs are written when the script ends.
namespace Automation {

// The driver the run needs, installed and holding the script's state: null where a person
// drives the run alone, nullopt with a message on stderr when the script cannot be read.
// Destroyed, it takes itself out again.
std::optional<std::unique_ptr<HostDriver>> Install(const RunOptions& options);

}
