#pragma once

#include <string>

// Who the running program is. The application sets it once at start-up; the platform
// names the program only through it.
struct AppIdentity {
    // The command's name, as in "NAME: script line 3: ..." and "Usage: NAME [OPTION]...".
    std::string name;
    std::string version;
    // What --help says the program does, one or more whole lines.
    std::string summary;
    // The emulated screen's window and the caption of message boxes.
    std::string title;
    // The registry file's folder under $XDG_CONFIG_HOME.
    std::string configFolder;
    // The installed desktop file's name without ".desktop", e.g. "org.example.Tool".
    std::string desktopFileId;
    // The icon resource shown on the windows where no installed icon bears the desktop id.
    unsigned iconId { 0 };

    static void Set(AppIdentity identity);
    static const AppIdentity& Current();
};
