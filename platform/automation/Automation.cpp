#include "platform/automation/Automation.h"

#include "platform/automation/DialogScript.h"
#include "platform/automation/ScriptInput.h"
#include "platform/automation/ScriptLine.h"
#include "platform/core/AppIdentity.h"
#include "platform/core/MessageSink.h"
#include "platform/core/Translate.h"
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/CFileDialog.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"
#include "platform/window/CWinApp.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/HostDriver.h"
#include "platform/window/Keyboard.h"
#include "platform/window/PlatformSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>

namespace {

// A shell that never shows the window would hold the script for ever.
constexpr qint64 kShellSizeWaitMs = 5000;
constexpr int kShellSizePollMs = 50;

struct Run {
    RunOptions options;
    // A script file's lines, read whole at the start.
    std::vector<std::string> lines;
    // Standard input's lines are read one at a time, as they arrive.
    bool fromInput { false };
    // The lines taken so far: the number of the current line.
    size_t next { 0 };
    // A tap put the stylus down and no 'up' lifted it yet: 'move' and 'up' act only then.
    bool stylusDown { false };
    bool quit { false };
    int quitCode { 0 };
};

const std::string& ProgramName() { return AppIdentity::Current().name; }

void Complain(const std::string& message) { WriteToStandardError(ProgramName() + ": " + message + '\n'); }

[[noreturn]] void EndProcess(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

[[noreturn]] void FailLine(size_t lineNumber, const std::string& message)
{
    Complain(FillIn(Tr("Script", "script line %1: %2"), { std::to_string(lineNumber), message }));
    EndProcess(2);
}

CFrameWnd* MainFrame() { return dynamic_cast<CFrameWnd*>(AfxGetMainWnd()); }

void PaintPending()
{
    QApplication::processEvents();
    if (auto* frame = MainFrame(); frame && frame->GetActiveView())
        frame->GetActiveView()->UpdateWindow();
}

bool WriteTrace(const std::string& path)
{
    std::ofstream file(path, std::ios::trunc);
    for (const auto& line : CView::LastPaintTrace())
        file << line << "\n";
    return static_cast<bool>(file);
}

int WriteOutputs(const Run& run)
{
    PaintPending();
    int status = run.quitCode;
    auto* screen = DeviceScreen::Instance();
    if (!run.options.snapshot.empty()
        && !(screen && screen->Snapshot().save(QString::fromStdString(run.options.snapshot), "PNG"))) {
        Complain(FillIn(Tr("Script", "cannot write the snapshot '%1'"), { run.options.snapshot }));
        status = 1;
    }
    if (!run.options.trace.empty() && !WriteTrace(run.options.trace)) {
        Complain(FillIn(Tr("Script", "cannot write the trace '%1'"), { run.options.trace }));
        status = 1;
    }
    return status;
}

// The program's timers and events run while the script waits.
void RunEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), &loop, &QEventLoop::quit);
    loop.exec();
}

void ApplyStylus(Run& run, CView& view, const ScriptLine& line, size_t lineNumber)
{
    const CPoint point = line.Point();
    if (line.action == ScriptLine::Action::Tap) {
        run.stylusDown = true;
        view.OnLButtonDown(0, point);
        return;
    }
    if (!run.stylusDown)
        FailLine(lineNumber, Tr("Script", "the stylus is up: 'tap X Y' puts it down before 'move' and 'up'"));
    if (line.action == ScriptLine::Action::Move) {
        view.OnMouseMove(MK_LBUTTON, point);
        return;
    }
    run.stylusDown = false;
    view.OnLButtonUp(0, point);
}

void ApplyToProgram(Run& run, const ScriptLine& line, size_t lineNumber)
{
    auto* frame = MainFrame();
    CView* view = frame ? frame->GetActiveView() : nullptr;
    if (!view)
        FailLine(lineNumber, Tr("Script", "the program has no window to act on"));
    switch (line.action) {
    case ScriptLine::Action::Command:
        frame->RouteCommand(line.Command());
        break;
    case ScriptLine::Action::Tap:
    case ScriptLine::Action::Move:
    case ScriptLine::Action::Up:
        ApplyStylus(run, *view, line, lineNumber);
        break;
    case ScriptLine::Action::KeyDown:
    case ScriptLine::Action::KeyUp:
        PlatformSession::Current().SessionKeyboard().DeliverKey(
            line.VirtualKey(), line.action == ScriptLine::Action::KeyDown);
        break;
    case ScriptLine::Action::Press:
    case ScriptLine::Action::Release:
        PlatformSession::Current().SessionKeyboard().DeliverKey(
            line.ButtonKey(), line.action == ScriptLine::Action::Press);
        break;
    case ScriptLine::Action::Wait:
        RunEventsFor(line.Milliseconds());
        break;
    case ScriptLine::Action::Dialog:
    case ScriptLine::Action::Resize:
    case ScriptLine::Action::Nothing:
        break;
    }
}

// The user or the shell gives the window a new size; the screen follows it at once.
void ResizeScreen(CSize size)
{
    if (auto* screen = DeviceScreen::Instance())
        screen->resize(size.cx, size.cy);
}

// Acts out one 'dialog' line on the open dialog; false with `error` set when it does not apply.
using DialogAction = std::function<bool(const std::vector<std::string>& words, std::string& error)>;

// The script's next line; false at its end, or once `wanted` turns false while standard input
// is awaited. Standard input is taken a line at a time when the line is due, so whoever
// writes it may change the world between two lines.
bool NextLine(Run& run, std::string& text, const std::function<bool()>& wanted)
{
    if (!run.fromInput) {
        if (run.next >= run.lines.size())
            return false;
        text = run.lines[run.next++];
        return true;
    }
    const ScriptInput::Result result = ScriptInput::NextLine(text, wanted);
    if (result == ScriptInput::Result::Failed) {
        Complain(FillIn(Tr("Script", "cannot read the script '%1'"), { "-" }));
        EndProcess(2);
    }
    if (result != ScriptInput::Result::Line)
        return false;
    ++run.next;
    return true;
}

// Runs lines until the script ends, Exit is chosen or, when a dialog is given, it closes.
void RunLines(Run& run, const DialogAction& dialog, const std::function<bool()>& dialogOpen)
{
    std::string text;
    while (!run.quit && (!dialog || dialogOpen()) && NextLine(run, text, dialogOpen)) {
        const size_t lineNumber = run.next;
        std::string error;
        const auto line = ScriptLine::Parse(text, error);
        if (!line)
            FailLine(lineNumber, error);
        if (line->action == ScriptLine::Action::Nothing)
            continue;
        if (line->action == ScriptLine::Action::Resize) {
            // The shell resizes the screen under any window, a dialog's included.
            ResizeScreen(line->Size());
        } else if (line->action == ScriptLine::Action::Dialog) {
            if (!dialog)
                FailLine(lineNumber, Tr("Script", "no dialog is open"));
            if (!dialog(line->dialogWords, error))
                FailLine(lineNumber, error);
        } else {
            if (dialog)
                FailLine(lineNumber, Tr("Script", "a dialog is open; only 'dialog' lines act on it"));
            ApplyToProgram(run, *line, lineNumber);
        }
        PaintPending();
    }
}

// Runs the script's lines on a modal dialog until it closes or they end.
void ActOnDialog(Run& run, CWnd& window, const std::function<bool()>& isOpen)
{
    PaintPending();
    if (auto* dialog = dynamic_cast<CDialog*>(&window))
        RunLines(
            run, [dialog](const auto& words, auto& error) { return ApplyDialogScriptAction(*dialog, words, error); },
            isOpen);
    else if (auto* files = dynamic_cast<CFileDialog*>(&window))
        RunLines(
            run, [files](const auto& words, auto& error) { return ApplyDialogScriptAction(*files, words, error); },
            isOpen);
}

// The shell gives a window its size with its first configure, after which the window is
// exposed: from then on the script acts at the size the user sees.
void WaitForTheShellsSize()
{
    auto* screen = DeviceScreen::Instance();
    QWindow* window = screen ? screen->windowHandle() : nullptr;
    if (!window || window->isExposed())
        return;
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (window->isExposed() || waited.elapsed() >= kShellSizeWaitMs)
            loop.quit();
    });
    poll.start(kShellSizePollMs);
    loop.exec();
}

bool ReadScriptFile(const std::string& path, std::vector<std::string>& lines)
{
    std::ifstream file(path);
    if (!file)
        return false;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return !file.bad();
}

// A run that acts out script lines: a quit is noted and ends the run once the line is done.
class ScriptDriver : public HostDriver {
public:
    explicit ScriptDriver(Run run)
        : m_run(std::move(run))
    {
    }
    ~ScriptDriver() override
    {
        if (Installed() == this)
            Install(nullptr);
    }
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    void NotifyQuit(int exitCode) override
    {
        m_run.quit = true;
        m_run.quitCode = exitCode;
        ScriptInput::Stop();
    }

protected:
    Run m_run;
};

class HeadlessDriver : public ScriptDriver {
public:
    using ScriptDriver::ScriptDriver;

    int RunApplication() override
    {
        RunLines(m_run, {}, {});
        return WriteOutputs(m_run);
    }

    // Without a script nobody could close the dialog: the run ends with it shown.
    bool RunModal(CWnd& window, const std::function<bool()>& isOpen) override
    {
        ActOnDialog(m_run, window, isOpen);
        if (isOpen())
            EndProcess(WriteOutputs(m_run));
        return true;
    }

    bool AnswerMessage(const std::string& text) override
    {
        WriteToStandardOutput("message \"" + text + "\"\n");
        std::fflush(stdout);
        return true;
    }
};

// A window run with a script acts it out once the window is up, then leaves the window, and
// any dialog or message the script left open, to the person.
class WindowScriptDriver : public ScriptDriver {
public:
    using ScriptDriver::ScriptDriver;

    int RunApplication() override
    {
        WaitForTheShellsSize();
        RunLines(m_run, {}, {});
        return m_run.quit ? m_run.quitCode : QApplication::exec();
    }

    bool RunModal(CWnd& window, const std::function<bool()>& isOpen) override
    {
        ActOnDialog(m_run, window, isOpen);
        return !isOpen();
    }

    bool AnswerMessage(const std::string&) override { return false; }
};

}

namespace Automation {

std::optional<std::unique_ptr<HostDriver>> Install(const RunOptions& options)
{
    Run run { options, {}, options.script == "-", 0, false, false, 0 };
    if (options.script.empty() && !options.headless)
        return std::unique_ptr<HostDriver>();
    if (!options.script.empty() && !run.fromInput && !ReadScriptFile(options.script, run.lines)) {
        Complain(FillIn(Tr("Script", "cannot read the script '%1'"), { options.script }));
        return std::nullopt;
    }
    std::unique_ptr<HostDriver> driver;
    if (options.headless)
        driver = std::make_unique<HeadlessDriver>(std::move(run));
    else
        driver = std::make_unique<WindowScriptDriver>(std::move(run));
    HostDriver::Install(driver.get());
    return driver;
}

}
