/*
 * Turns the command line into run options, or into an exit code with a message, and writes the
 * help. Two functions walk the arguments: one silently picks out the language and whether the run
 * is headless, the other parses everything and reports errors. Both look up options that take a
 * value in one table, which pairs each name with the function that checks and stores its value, so
 * they agree on which arguments are values. Text goes to the sinks the caller passes in, and no
 * function here ends the program itself.
 */
#include "platform/automation/RunOptions.h"

#include "platform/core/AppIdentity.h"
#include "platform/core/Translate.h"
#include "platform/window/TouchTarget.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace {

// The help is "Usage: NAME [OPTION]... [FILE]", the program's summary, then these options with
// the registry file's default location between the two parts.
constexpr const char* kOptions = TR_NOOP("Help", R"(
  --screen WxH          starting size of the handheld screen in pixels (default 240x320);
                        the screen then takes the size of its window, resized by you or
                        the desktop (a phone shell maximizes it)
  --screen native       use the real screen as the handheld's, full screen, zoom 1
  --zoom N              show each screen pixel as N x N desktop pixels (window only)
                        The rulers' true size comes from a calibration made on the display,
                        else the display's own plausible size, else the stored diagonal,
                        else 3.7 inches; Options > Calibrate makes it exact.
  --overlay             show only the overlay: a true-size ruler on a see-through strip
                        above the other windows, with a protractor on demand (Angle or P);
                        drag it, nudge it with the arrows, turn it with R or a right click,
                        end it with Escape or Close. Options > Overlay opens it beside the
                        window
  --touch-size MM       make every control a finger uses at least MM millimetres (0 to 20)
                        on its shorter side; 0 keeps the controls small. Without it, a
                        display under 8 inches that reports its size gets 7 mm. Where the
                        size is unknown (headless, most virtual displays) a screen pixel
                        counts as 1/96 inch
  --theme STYLE         light, dark (light marks on a dark ground) or system: the
                        desktop's preference, followed while it changes (default in a
                        window; headless runs are light unless told)
  --lang CODE           show the texts in language CODE (de, fr, es, it, pt_BR, zh_CN, en)
                        instead of the one that LANGUAGE, LC_ALL, LC_MESSAGES or LANG names;
                        headless runs are English without it
  --registry FILE       keep the settings in FILE instead of
)");

// The newline that opens this text ends the line with the default registry path, which WriteUsage
// puts just before it.
constexpr const char* kSensorOptions = TR_NOOP("Help", R"(
  --iio-root DIR        look for the accelerometer in DIR's iio:device* folders instead of
                        /sys/bus/iio/devices)");

// Opens with a newline because the sensor options end without one; its own last newline finishes
// the help.
constexpr const char* kMoreOptions = TR_NOOP("Help", R"(
  --headless            run without a window, on an offscreen screen
  --script FILE         act out FILE, one action a line; - reads standard input; in a
                        window, then leave the window to you
  --snapshot FILE.png   (headless) at the end, save the whole screen as a PNG
  --trace FILE          (headless) at the end, write the view's last paint, one operation a line
  --sound-log FILE      (headless) log each sound request instead of playing it
  --                    end of options: the next argument is the FILE
  --help                show this help and exit
  --version             show the version and exit

Script actions: command ID | tap X Y | move X Y | up X Y | keydown VK | keyup VK |
  press N | release N | wait MS | resize W H |
  dialog set ID TEXT | dialog click ID | dialog select ID N | dialog ok | dialog cancel
A tap puts the stylus down; move drags it and up lifts it. wait runs the program's timers.
A script on standard input is acted on line by line as the lines arrive.
Keys: arrows move the newest measuring point, F1-F4 are the hardware buttons 1-4.
FILE becomes the name of the document, which reads nothing from it; it need not exist.
)");

// Only the form is checked: "pt_BR" passes, "de/x" and an empty text do not, and an unknown code
// such as "xx" gets through. The text is stored before the check, so the field counts only when
// the result is true.
bool ParseLanguage(std::string_view text, RunOptions& options)
{
    options.language = text;
    return !text.empty() && text.find_first_of(" /") == std::string_view::npos;
}

// The whole text must be the number: "12x" leaves a rest and is refused, as are an empty text and
// a number too large for int. In the last two cases value keeps what it held.
bool ParseInt(std::string_view text, int& value)
{
    const auto* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

// Nothing is stored until both sides have passed. "320x240" splits at index 3 into 320 and 240,
// while "320x240x1" fails because the second part is not a number to its end. When the option is
// repeated, a later size cancels an earlier "native".
bool ParseScreen(std::string_view text, RunOptions& options)
{
    if (text == "native") {
        options.nativeScreen = true;
        return true;
    }
    const auto x = text.find('x');
    int width = 0;
    int height = 0;
    if (x == std::string_view::npos || !ParseInt(text.substr(0, x), width) || !ParseInt(text.substr(x + 1), height))
        return false;
    // Both limits are themselves allowed, and each side is tested on its own, so portrait and
    // landscape are equally valid.
    const auto inRange
        = [](int side) { return side >= RunOptions::kMinScreenSide && side <= RunOptions::kMaxScreenSide; };
    if (!inRange(width) || !inRange(height))
        return false;
    options.screenWidth = width;
    options.screenHeight = height;
    options.nativeScreen = false;
    return true;
}

bool ParseTouchSize(std::string_view text, RunOptions& options)
{
    double mm = 0.0;
    const auto* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, mm);
    // The range is written as a negated "inside" test so that "nan", which from_chars can read, is
    // refused: each comparison with it is false. A plain "below or above" test would let it
    // through.
    if (error != std::errc() || rest != end || !(mm >= 0.0 && mm <= TouchTarget::kMaxSizeMm))
        return false;
    options.touchSizeMm = mm;
    return true;
}

bool ParseTheme(std::string_view text, RunOptions& options)
{
    using Theme = RunSettings::Theme;
    // Names must match exactly, so "Dark" is refused and the theme stays as it was.
    constexpr std::pair<std::string_view, Theme> kThemes[]
        = { { "light", Theme::Light }, { "dark", Theme::Dark }, { "system", Theme::System } };
    for (const auto& [name, theme] : kThemes) {
        if (text == name) {
            options.theme = theme;
            return true;
        }
    }
    return false;
}

bool ParseZoom(std::string_view text, RunOptions& options)
{
    // The number goes straight into the options, so a refused 0 stays there. That does no harm in
    // ParseRunOptions, which then returns fresh options through Fail.
    return ParseInt(text, options.zoom) && options.zoom >= 1 && options.zoom <= RunOptions::kMaxZoom;
}

// One option that takes a value. A new one belongs in the table below and in the help text; both
// passes over the arguments then handle it.
struct ValueOption {
    std::string_view name;
    // Returns false to refuse the value. It is a plain function pointer, so a lambda used here
    // cannot capture anything.
    bool (*apply)(std::string_view, RunOptions&);
    // Makes ParseRunOptions insist on --headless somewhere on the line, before or after this
    // option.
    bool headlessOnly;
};

// The lambdas refuse only an empty value, as in "--script="; whether a file or folder exists is
// not looked at here. Options without a value must stay out of this table, or they would swallow
// the argument after them.
const ValueOption kValueOptions[] = {
    { "--screen", ParseScreen, false },
    { "--zoom", ParseZoom, false },
    { "--touch-size", ParseTouchSize, false },
    { "--theme", ParseTheme, false },
    { "--lang", ParseLanguage, false },
    { "--registry",
        [](std::string_view v, RunOptions& o) {
            o.registry = v;
            return !v.empty();
        },
        false },
    { "--iio-root",
        [](std::string_view v, RunOptions& o) {
            o.iioRoot = v;
            return !v.empty();
        },
        false },
    { "--script",
        [](std::string_view v, RunOptions& o) {
            o.script = v;
            return !v.empty();
        },
        false },
    { "--snapshot",
        [](std::string_view v, RunOptions& o) {
            o.snapshot = v;
            return !v.empty();
        },
        true },
    { "--trace",
        [](std::string_view v, RunOptions& o) {
            o.trace = v;
            return !v.empty();
        },
        true },
    { "--sound-log",
        [](std::string_view v, RunOptions& o) {
            o.soundLog = v;
            return !v.empty();
        },
        true },
};

ParsedCommandLine Fail(const MessageSink& err, const std::string& message)
{
    const std::string& name = AppIdentity::Current().name;
    err(name + ": " + message + '\n');
    err(FillIn(Tr("Options", "Try '%1 --help' for more information."), { name }) + '\n');
    // The options parsed so far are dropped, so the caller gets defaults together with exit code
    // 2, the usual status for wrong usage.
    return { {}, 2 };
}

// A lone "-" counts as an option too, so it is no file name unless it follows "--". "--script -"
// still works because a value is taken without this test.
bool IsOption(std::string_view argument) { return argument.starts_with('-'); }

// Names are compared whole, so a shortened form such as "--scr" is not found. The pointer leads
// into the static table and stays valid for the whole run.
const ValueOption* FindValueOption(std::string_view name)
{
    for (const auto& candidate : kValueOptions) {
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

}

void WriteUsage(const MessageSink& out)
{
    const AppIdentity& program = AppIdentity::Current();
    // The default path depends on the program's folder name, so it is joined in between the
    // translated parts. Its 24 blanks put it in the column of the descriptions above.
    out(FillIn(Tr("Help", "Usage: %1 [OPTION]... [FILE]"), { program.name }) + '\n'
        + Tr("Help", program.summary.c_str()) + Tr("Help", kOptions) + "                        $XDG_CONFIG_HOME/"
        + program.configFolder + "/registry.reg" + Tr("Help", kSensorOptions) + Tr("Help", kMoreOptions));
}

// Reports no errors: unknown options and bad values are passed over here and left to
// ParseRunOptions. It has to step over values just as that function does. In "--script --headless"
// the second word is the script's name, so the run is not taken for headless.
LanguageOptions FindLanguageOptions(int argc, char** argv)
{
    LanguageOptions found;
    bool helpAsked = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        helpAsked |= argument == "--help";
        found.headless |= argument == "--headless";
        // For "--lang=de" the name is the first 6 characters and the value "de". Without an equals
        // sign find gives npos, the name is the whole argument, and equal sizes below mean that
        // the value comes next.
        const std::string_view name = argument.substr(0, argument.find('='));
        const ValueOption* option = IsOption(argument) ? FindValueOption(name) : nullptr;
        if (!option)
            continue;
        // Skipped whole, so that a value that looks like an option is never taken for one.
        std::string_view value = name.size() < argument.size() ? argument.substr(name.size() + 1) : std::string_view();
        // When the option is the last argument the value stays empty, which ParseLanguage refuses.
        if (name.size() == argument.size() && i + 1 < argc)
            value = argv[++i];
        // A scratch object takes the value because ParseLanguage stores even what it refuses; an
        // earlier good language therefore survives a later bad one.
        RunOptions language;
        if (name == "--lang" && ParseLanguage(value, language))
            found.language = language.language;
    }
    // Applied after the loop so that the order of --help and --headless makes no difference: with
    // both given, headless is reported as false.
    found.headless &= !helpAsked;
    return found;
}

// Works from left to right and stops at the first argument that is wrong. The exit code is set
// when the program should end, after help, version or an error; otherwise it keeps its initial
// value.
ParsedCommandLine ParseRunOptions(int argc, char** argv, const MessageSink& out, const MessageSink& err)
{
    ParsedCommandLine parsed;
    bool headlessOnlyGiven = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // Tested first, so that after "--" even "--help" or a second "--" is a file name.
        if (optionsEnded || !IsOption(argument)) {
            if (argument.empty())
                return Fail(err, Tr("Options", "the file name is empty"));
            // A single document: a second file would be dropped without a word.
            if (!parsed.options.documentFile.empty())
                return Fail(err,
                    FillIn(
                        Tr("Options", "unexpected argument '%1': name one file at most"), { std::string(argument) }));
            parsed.options.documentFile = argument;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Only noted, so a wrong argument further on is still reported as an error.
        if (argument == "--help") {
            parsed.helpAsked = true;
            continue;
        }
        // Answers at once: arguments after it are not examined, but an error before it has already
        // ended the parse.
        if (argument == "--version") {
            out(AppIdentity::Current().name + " " + AppIdentity::Current().version + "\n");
            return { {}, 0 };
        }
        if (argument == "--headless") {
            parsed.options.headless = true;
            continue;
        }
        if (argument == "--overlay") {
            parsed.options.overlay = true;
            continue;
        }
        std::string_view name = argument.substr(0, argument.find('='));
        const ValueOption* option = FindValueOption(name);
        // A switch written with a value, such as "--headless=1", ends here, since it equals none
        // of the names above and is not in the table.
        if (!option)
            return Fail(err, FillIn(Tr("Options", "unrecognized option '%1'"), { std::string(argument) }));
        std::string_view value;
        if (name.size() < argument.size())
            value = argument.substr(name.size() + 1);
        else if (i + 1 < argc)
            value = argv[++i];
        else
            return Fail(err, FillIn(Tr("Options", "option '%1' requires an argument"), { std::string(name) }));
        if (!option->apply(value, parsed.options))
            return Fail(err,
                FillIn(Tr("Options", "invalid value '%1' for option '%2'"), { std::string(value), std::string(name) }));
        headlessOnlyGiven |= option->headlessOnly;
    }
    // Comes before the checks on combinations, so "--help --snapshot a.png" is accepted without
    // --headless.
    if (parsed.helpAsked) {
        parsed.exitCode = 0;
        return parsed;
    }
    // These combinations can be judged only once all arguments are read, because --headless may
    // come last.
    if (headlessOnlyGiven && !parsed.options.headless)
        return Fail(err, Tr("Options", "--snapshot, --trace and --sound-log need --headless"));
    if (parsed.options.overlay && parsed.options.headless)
        return Fail(err, Tr("Options", "--overlay shows a window over the desktop; it cannot run --headless"));
    return parsed;
}
