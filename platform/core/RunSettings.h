#pragma once

#include "platform/core/DisplayFacts.h"
#include "platform/core/MessageSink.h"

#include <optional>
#include <string>
#include <vector>

// What one run was started with that the platform below the entry needs, as plain values:
// built once from the command line and the environment, before any window exists.
struct RunSettings {
    // Qt's scale factor over the display's pixels: --zoom, or the user's own QT_SCALE_FACTOR.
    double zoom { 1.0 };
    // --screen native: the device screen is the display itself, not a window on it.
    bool nativeScreen { false };
    // Every device context keeps a trace of what it drew (--trace, and the tests).
    bool recordDrawing { false };
    // --touch-size MM: the side of a finger's controls on any display (0 turns them off);
    // nullopt leaves the choice to the display.
    std::optional<double> touchSizeMm;
    // --theme: the drawn screens' and the widgets' palette, or the desktop's choice of one.
    enum class Theme { Light, Dark, System };
    Theme theme { Theme::Light };
    // For tests only (TEST_DISPLAY_MM=WxH): the millimetres the display reports, in place of its own.
    std::optional<MillimetreSize> displayMillimetres;
    // $HOME and $XDG_CONFIG_HOME as the environment has them, for the settings file's folder.
    std::optional<std::string> home;
    std::optional<std::string> configHome;
    // --registry FILE: the settings file in place of the user's own; empty for the user's.
    std::string registryFile;
    // --iio-root DIR: the folder scanned for accelerometers in place of the kernel's own.
    std::optional<std::string> iioRoot;
    // Where sounds are logged instead of played (headless runs: --sound-log FILE, else
    // /dev/null); empty where they play.
    std::string soundLog;
    // The languages the texts are asked in, most wanted first (the environment's, or --lang's);
    // empty, or one that names English, keeps the texts as written.
    std::vector<std::string> languages;
    // The languages came from --lang, so one without a translation is worth a note.
    bool languageAsked { false };

    // The environment's part, read here and nowhere else; a malformed value is warned of and ignored.
    static RunSettings FromEnvironment(const MessageSink& warnings);
    // The languages the environment asks for, by gettext's rules; FromEnvironment's `languages`.
    static std::vector<std::string> EnvironmentLanguages();
    // Whether the environment names a display to show windows on ($DISPLAY or $WAYLAND_DISPLAY).
    static bool EnvironmentHasDisplay();

    // The entry (or a test program's main) makes the run's settings once and sets them here.
    static void Set(RunSettings settings);
    // Until they are set, the defaults.
    static const RunSettings& Current();
};
