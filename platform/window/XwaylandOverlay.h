#pragma once

#include <string>

// GNOME and KDE keep no Wayland client's window above the others by itself, but they do keep an
// X11 window that asks to be (_NET_WM_STATE_ABOVE) and honour its input shape: where Xwayland is
// there, the overlay runs as an X11 client.
namespace XwaylandOverlay {

// Whether an overlay started now should be an X11 client: a GNOME or KDE Wayland session with
// Xwayland ($DISPLAY), and Qt's platform not chosen by hand ($QT_QPA_PLATFORM unset).
bool Preferred();
// Makes this process's windows X11 clients; only before the application starts.
void UseX11();
// Starts the overlay alone (`--overlay`, with `registryFile` unless empty, and this run's
// --theme and --lang) as a process of its own, an X11 client; false when it could not be started.
bool StartOwnProcess(const std::string& registryFile);

}
