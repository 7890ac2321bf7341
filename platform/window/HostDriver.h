#pragma once

#include <functional>
#include <string>

class CWnd;

// Where the program would wait for a person, an installed driver may act instead. Headless
// automation installs one at start-up; windows and dialogs only call these hooks and never
// ask what is behind them.
class HostDriver {
public:
    virtual ~HostDriver() = default;

    // Runs the application in place of the event loop; the process's exit status.
    virtual int RunApplication() = 0;
    virtual void NotifyQuit(int exitCode) = 0;
    // Acts on a modal window until isOpen() turns false. False leaves the wait to the person.
    virtual bool RunModal(CWnd& window, const std::function<bool()>& isOpen) = 0;
    // Answers a message box in the person's place. False leaves the box on the screen.
    virtual bool AnswerMessage(const std::string& text) = 0;

    // Null until a driver is installed; whoever installs one takes it out again before it ends.
    static void Install(HostDriver* driver);
    static HostDriver* Installed();
};
