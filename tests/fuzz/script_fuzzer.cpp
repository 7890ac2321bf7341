// The automation input readers: script lines and the command line. Any text gives a decoded
// action within its ranges or an error message, never a fault; a decoded line written out
// again decodes to the same action. Any argument list gives options within their ranges,
// or an exit status with a message.
#include "platform/automation/RunOptions.h"
#include "platform/automation/ScriptLine.h"
#include "platform/core/AppIdentity.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/helpers/CollectedText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr UINT kHighestCommand = 0xFFFF;
constexpr UINT kHighestKey = 0xFE;
constexpr UINT kButtons = 4;
constexpr UINT kLongestWait = 3600000;
constexpr std::size_t kMostArguments = 12;
constexpr std::size_t kLongestArgument = 24;

// True if the decoded values lie within the limits a script line may give; taps, moves and
// releases of the pointer have none.
bool InRange(const ScriptLine& line)
{
    switch (line.action) {
    case ScriptLine::Action::Command:
        return line.Command() <= kHighestCommand;
    case ScriptLine::Action::KeyDown:
    case ScriptLine::Action::KeyUp:
        return line.VirtualKey() >= 1 && line.VirtualKey() <= kHighestKey;
    case ScriptLine::Action::Press:
    case ScriptLine::Action::Release:
        // The upper bound is exclusive: with four buttons the last key accepted is VK_APP1 + 3.
        return line.ButtonKey() >= VK_APP1 && line.ButtonKey() < VK_APP1 + kButtons;
    case ScriptLine::Action::Wait:
        return line.Milliseconds() >= 0 && static_cast<UINT>(line.Milliseconds()) <= kLongestWait;
    case ScriptLine::Action::Dialog:
        return !line.dialogWords.empty();
    case ScriptLine::Action::Resize:
        return line.Size().cx >= RunOptions::kMinScreenSide && line.Size().cx <= RunOptions::kMaxScreenSide
            && line.Size().cy >= RunOptions::kMinScreenSide && line.Size().cy <= RunOptions::kMaxScreenSide;
    case ScriptLine::Action::Tap:
    case ScriptLine::Action::Move:
    case ScriptLine::Action::Up:
    case ScriptLine::Action::Nothing:
        return true;
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so a
    // compiler can warn when a new action is not handled.
    return false;
}

std::string Point(const ScriptLine& line)
{
    return std::to_string(line.Point().x) + " " + std::to_string(line.Point().y);
}

// Buttons are numbered from 1 in a script, so VK_APP1 is written as 1 and VK_APP1 + 3 as 4.
std::string Button(const ScriptLine& line) { return std::to_string(line.ButtonKey() - VK_APP1 + 1); }

// The line in its plain form; nullopt for the actions that carry free text.
std::optional<std::string> Written(const ScriptLine& line)
{
    switch (line.action) {
    case ScriptLine::Action::Command:
        return "command " + std::to_string(line.Command());
    case ScriptLine::Action::Tap:
        return "tap " + Point(line);
    case ScriptLine::Action::Move:
        return "move " + Point(line);
    case ScriptLine::Action::Up:
        return "up " + Point(line);
    case ScriptLine::Action::Wait:
        return "wait " + std::to_string(line.Milliseconds());
    case ScriptLine::Action::KeyDown:
        return "keydown " + std::to_string(line.VirtualKey());
    case ScriptLine::Action::KeyUp:
        return "keyup " + std::to_string(line.VirtualKey());
    case ScriptLine::Action::Press:
        return "press " + Button(line);
    case ScriptLine::Action::Release:
        return "release " + Button(line);
    case ScriptLine::Action::Resize:
        return "resize " + std::to_string(line.Size().cx) + " " + std::to_string(line.Size().cy);
    case ScriptLine::Action::Dialog:
    // Neither has a plain form here, so CheckScriptLine stops after the range check for them.
    case ScriptLine::Action::Nothing:
        break;
    }
    return std::nullopt;
}

void CheckScriptLine(const std::string& text)
{
    std::string error;
    const std::optional<ScriptLine> line = ScriptLine::Parse(text, error);
    if (!line) {
        // A refusal must come with a reason; an empty error counts as a finding.
        FUZZ_CHECK(!error.empty());
        return;
    }
    FUZZ_CHECK(InRange(*line));
    const std::optional<std::string> written = Written(*line);
    if (!written)
        return;
    const std::optional<ScriptLine> again = ScriptLine::Parse(*written, error);
    // Compares the decoded actions and not the texts, since the input may spell the same action
    // differently from Written. A plain form that is refused fails too.
    FUZZ_CHECK(again && *again == *line);
}

void CheckCommandLine(FuzzedDataProvider& input)
{
    // The program's name takes the first place, as in main, which leaves at most 11 arguments to
    // the input. The test for remaining bytes keeps a spent input from filling the list with empty
    // strings.
    std::vector<std::string> arguments { "gradix" };
    while (arguments.size() < kMostArguments && input.remaining_bytes() > 0)
        arguments.push_back(input.ConsumeRandomLengthString(kLongestArgument));
    // Filled only once `arguments` is complete: a later push_back could move the strings and leave
    // these pointers dangling.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // Ends the array as main's argv ends. The count passed below comes from `arguments`, so it
    // leaves this null out.
    argv.push_back(nullptr);

    std::string out;
    std::string err;
    const ParsedCommandLine parsed
        = ParseRunOptions(static_cast<int>(arguments.size()), argv.data(), CollectInto(out), CollectInto(err));
    if (parsed.exitCode) {
        // Status 0 goes with help or printed output, status 2 with an error message that carries
        // the program's name.
        FUZZ_CHECK(*parsed.exitCode == 0 || *parsed.exitCode == 2);
        // The help is written by the entry once the language is known; --version at once.
        FUZZ_CHECK(*parsed.exitCode == 0 ? parsed.helpAsked || !out.empty() : err.starts_with("gradix: "));
        return;
    }
    const RunOptions& options = parsed.options;
    // Options that are accepted must not leave a complaint behind.
    FUZZ_CHECK(err.empty());
    FUZZ_CHECK(options.screenWidth >= RunOptions::kMinScreenSide && options.screenWidth <= RunOptions::kMaxScreenSide);
    FUZZ_CHECK(
        options.screenHeight >= RunOptions::kMinScreenSide && options.screenHeight <= RunOptions::kMaxScreenSide);
    FUZZ_CHECK(options.zoom >= 1 && options.zoom <= RunOptions::kMaxZoom);
    // A snapshot, trace or sound log is accepted only together with headless; headless without any
    // of them is fine.
    const bool headlessOnlyGiven = !options.snapshot.empty() || !options.trace.empty() || !options.soundLog.empty();
    FUZZ_CHECK(options.headless || !headlessOnlyGiven);
}

}

// The command line's messages start with the program's name.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Runs once before the first input. CheckCommandLine relies on this name when it expects
    // errors to start with "gradix: ".
    AppIdentity identity;
    identity.name = "gradix";
    AppIdentity::Set(identity);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // The first draw decides which reader the whole input goes to.
    if (input.ConsumeBool()) {
        CheckCommandLine(input);
        return 0;
    }
    // Each line is checked on its own, with nothing carried over to the next. getline removes the
    // newline but keeps a carriage return, so Parse meets those too, as well as empty lines.
    std::istringstream script(input.ConsumeRemainingBytesAsString());
    for (std::string line; std::getline(script, line);)
        CheckScriptLine(line);
    return 0;
}
