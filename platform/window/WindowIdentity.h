#pragma once

struct AppIdentity;

// Names the program's windows to the desktop as its desktop entry does, so that docks and
// task switchers match them to it: the app id on Wayland and WM_CLASS on X11 (both of its
// names). Call after the session starts and before the first window shows.
void ApplyWindowIdentity(const AppIdentity& identity);
// Gives the windows the program's icon, the installed one of its name or else its icon resource.
// Shown windows take it too, so a start can show its window first: the theme's lookup and the
// pictures' decoding then come after the window is mapped.
void ApplyWindowIcon(const AppIdentity& identity);
