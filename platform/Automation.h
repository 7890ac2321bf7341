#pragma once

#include <functional>
#include <string>
#include <vector>

// A modal dialog that a script can act on ("dialog set 1009 10", "dialog ok", ...).
class ScriptableDialog {
public:
    virtual ~ScriptableDialog() = default;
    // words: the script line split on blanks without the leading "dialog", e.g. {"set", "1009", "10"};
    // the TEXT of "set" is everything after the id, as typed. FALSE with a message when the
    // action does not apply (unknown control id, bad number, ...).
    virtual bool ApplyScriptAction(const std::vector<std::string>& words, std::string& error) = 0;
};

// Headless automation: the script, the sound log, the snapshot and the trace.
namespace Automation {

bool IsHeadless();
bool IsScripted();

// Runs script lines while `dialog` is open (isOpen() true). Lines starting with "dialog"
// act on it; the end of the script finishes the program with the dialog still shown.
void RunModal(ScriptableDialog& dialog, const std::function<bool()>& isOpen);

// Message boxes in headless runs: printed as `message "TEXT"` and answered with OK.
void ReportMessage(const std::string& text);

}
