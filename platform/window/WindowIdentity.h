#pragma once

struct AppIdentity;

// Names the program's windows to the desktop as its desktop entry does, so that docks and
// task switchers match them to it: the app id on Wayland, WM_CLASS on X11 (both of its
// names), and the icon, the installed one of that name or else the program's icon resource.
// Call after the session starts and before the first window shows.
void ApplyWindowIdentity(const AppIdentity& identity);
