#pragma once

#include <string>

// Keeps the screen from blanking and locking while a screen that is read without touching
// asks for it and one of the program's windows is shown: through the freedesktop
// org.freedesktop.ScreenSaver and GNOME's org.gnome.SessionManager (its idle flag), whichever
// is on the session bus. The calls do not wait for an answer; where neither service, or no
// bus, is there, nothing happens and nothing is said.
namespace KeepAwake {

// Asks from now on, saying `reason` to the session; asking again changes nothing.
void Hold(const std::string& reason);
// Stops asking; the program's end and its windows' hiding stop it too.
void Release();

}
