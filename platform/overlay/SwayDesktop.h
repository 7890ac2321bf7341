#pragma once

#include <string>

// What sway's IPC socket ($SWAYSOCK) offers an overlay, which on Wayland cannot place itself.
namespace SwayDesktop {

// Whether sway's socket is named in the environment.
bool Running();
// Centres this process's floating window titled `title` on the output it is on; false where
// sway cannot be reached.
bool CentreWindow(const std::string& title);

}
