#pragma once

#include "platform/overlay/OverlayWindow.h"

#include <string>

// How to keep a window titled `title` above the others on `desktop`, where the desktop leaves
// that to the user; empty where the window keeps itself on top (X11). On KDE it writes a
// window rule file into the program's settings folder for the user to import; the user's own
// rules (kwinrulesrc) are never touched.
std::string OnTopAdvice(OverlayDesktop desktop, const std::string& title);
