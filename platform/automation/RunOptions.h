#pragma once

#include "platform/core/MessageSink.h"
#include "platform/core/RunSettings.h"
#include "platform/window/ScreenLimits.h"

#include <optional>
#include <string>

// The options every run of the program takes, window or headless.
struct RunOptions {
    static constexpr int kMinScreenSide = ScreenLimits::kMinSide;
    static constexpr int kMaxScreenSide = ScreenLimits::kMaxSide;
    static constexpr int kMaxZoom = 8;

    bool headless { false };
    std::string script;
    std::string snapshot;
    std::string trace;
    std::string soundLog;
    std::string registry;
    // The folder scanned for the accelerometer, in place of the system's IIO devices.
    std::string iioRoot;
    int screenWidth { 240 };
    int screenHeight { 320 };
    bool nativeScreen { false };
    // --overlay: the overlay alone, over the desktop, without the handheld's window.
    bool overlay { false };
    int zoom { 1 };
    // --touch-size: the least side of the controls a finger uses, in millimetres (0: off);
    // nullopt leaves it to the display.
    std::optional<double> touchSizeMm;
    // --theme: light, dark or the desktop's; nullopt leaves it to the run (light when headless).
    std::optional<RunSettings::Theme> theme;
    // --lang CODE: the language of the texts, over the environment's.
    std::string language;
    // The one argument that is no option: the document's file, which the document never reads.
    std::string documentFile;
};

struct ParsedCommandLine {
    RunOptions options;
    // Set when the program ends at once: 0 after --help or --version, 2 after a bad option
    // or a second file.
    std::optional<int> exitCode;
    // --help was given: the help is due, in the run's language, once that is loaded.
    bool helpAsked { false };
};

// What the language of a run's texts depends on, found before the command line is parsed so
// that even its errors speak that language: --lang's code, and whether the run is headless.
struct LanguageOptions {
    std::string language;
    // --headless without --help: the help speaks the environment's language even then.
    bool headless { false };
};

LanguageOptions FindLanguageOptions(int argc, char** argv);

// The help --help shows: the usage, the program's summary and the options.
void WriteUsage(const MessageSink& out);

ParsedCommandLine ParseRunOptions(int argc, char** argv, const MessageSink& out, const MessageSink& err);
