#include "tests/DisplayLook.h"
#include "tests/DisplayServer.h"
#include "tests/SessionBus.h"
#include "tests/TempDirectory.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

// The program in a window on an X server, worked with xdotool's pointer and seen with
// ImageMagick's import, as a person at that display would.
namespace {

// An upper limit for the child process to start, write or finish, not a delay: a wait ends as soon
// as its event arrives.
constexpr int kProgramMilliseconds = 30000;
// Compared for exact equality with one screenshot pixel, so a bar drawn in a slightly different
// shade counts as no bar.
const QColor kTaskBar(0x0b, 0x3d, 0x91);
// The house button, at the right of the command bar below the task bar, starts a measurement
// from the stored settings.
constexpr const char* kHouseX = "203";
constexpr const char* kHouseY = "38";

class TouchWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (const auto why = DisplayLook::WhyNotHere(m_server))
            GTEST_SKIP() << *why;
        // Reached only when the display can be used. GTEST_SKIP returns before this line, and the
        // test body then does not run.
        m_environment = m_server.Environment();
    }

    void TearDown() override
    {
        // Nothing to stop after a skip, or when the test has already seen the program exit.
        if (m_program.state() == QProcess::NotRunning)
            return;
        m_program.terminate();
        m_program.waitForFinished(kProgramMilliseconds);
    }

    void Start(const QStringList& arguments)
    {
        // QProcess takes the environment at start, so a derived fixture has to add its variables
        // before Start is called.
        m_program.setProcessEnvironment(m_environment);
        // The registry file lies in the fixture's own directory, which keeps the test away from
        // the settings of whoever runs it.
        m_program.start(GRADIX_BINARY_DIR "/gradix",
            QStringList { "--registry", QString::fromStdString(m_directory.File("registry.reg")) } + arguments);
        ASSERT_TRUE(m_program.waitForStarted(kProgramMilliseconds));
        // A started process need not have a window yet. With --sync, xdotool blocks until a
        // visible window of that name exists, so later pointer events have a target.
        ASSERT_EQ(Run("xdotool", { "search", "--sync", "--onlyvisible", "--name", "Gradix" }), 0);
    }

    int Run(const QString& tool, const QStringList& arguments) { return DisplayLook::Run(m_server, tool, arguments); }

    QImage Shot() { return DisplayLook::Shot(m_server); }

    // Callers test the returned picture again instead of taking it as proof that the wanted one
    // appeared.
    QImage SteadyScreen(const std::function<bool(const QImage&)>& wanted)
    {
        return DisplayLook::Steady(m_server, wanted);
    }

    TempDirectory m_directory;
    // Members are destroyed in reverse order, so the process object goes before the display and
    // the directory that the program uses.
    DisplayServer m_server { QStringLiteral("640x480x24") };
    QProcessEnvironment m_environment;
    QProcess m_program;
};

// The null check comes first because a failed screenshot has no pixel to read. Such a shot
// therefore counts as showing no task bar.
bool ShowsTaskBar(const QImage& shot) { return !shot.isNull() && shot.pixelColor(120, 1) == kTaskBar; }

TEST_F(TouchWindowTest, APointerDraggedDownFromTheTopLeavesFullScreen)
{
    // The stream is a temporary, destroyed at the end of this statement, so the script is flushed
    // and closed before the program opens it.
    std::ofstream(m_directory.File("script.txt")) << "command 32776\ncommand 32775\n";
    Start({ "--touch-size", "7", "--script", QString::fromStdString(m_directory.File("script.txt")) });
    // ShowsTaskBar is false for a null picture too, so the wait asks for a real picture as well;
    // otherwise a failed shot would pass for full screen.
    const QImage full = SteadyScreen([](const QImage& shot) { return !shot.isNull() && !ShowsTaskBar(shot); });
    ASSERT_FALSE(ShowsTaskBar(full)) << "the script's full screen never showed";

    // The button goes down at y 2 and the pointer passes y 12 before it is released at y 40, so
    // the program sees a drag with a step on the way, not a jump.
    ASSERT_EQ(Run("xdotool",
                  { "mousemove", "120", "2", "mousedown", "1", "mousemove", "120", "12", "mousemove", "120", "40",
                      "mouseup", "1" }),
        0);
    EXPECT_TRUE(ShowsTaskBar(SteadyScreen(ShowsTaskBar)));
}

// Nothing is written to the script for seconds; meanwhile the window shows itself and answers
// a click, and the line that finally comes is acted on.
TEST_F(TouchWindowTest, AWindowWaitingForItsScriptStaysLive)
{
    // With "-" the script is read from standard input, which stays open and silent until the test
    // writes to m_program.
    Start({ "--script", "-" });
    const QImage start = SteadyScreen([](const QImage& shot) { return ShowsTaskBar(shot); });
    ASSERT_TRUE(ShowsTaskBar(start)) << "the window showed nothing while its script waited";

    ASSERT_EQ(Run("xdotool", { "mousemove", kHouseX, kHouseY, "click", "1" }), 0);
    // Any pixel that differs from the first picture counts as an answer to the click.
    const QImage measuring = SteadyScreen([&start](const QImage& shot) { return shot != start; });
    EXPECT_NE(measuring, start) << "the click on the house button was not answered";

    QThread::sleep(3);
    // The newline completes the script line. This command ends the program, which the wait and the
    // exit code below rely on.
    m_program.write("command 32772\n");
    ASSERT_TRUE(m_program.waitForBytesWritten(kProgramMilliseconds));
    ASSERT_TRUE(m_program.waitForFinished(kProgramMilliseconds));
    EXPECT_EQ(m_program.exitCode(), 0);
}

// A dialog that the script opened and a tap on SET closed is closed for the script too: the
// tool buttons answer again and the script's next command is no dialog line.
TEST_F(TouchWindowTest, ADialogClosedByATapIsClosedForTheScript)
{
    Start({ "--script", "-" });
    const QImage start = SteadyScreen(ShowsTaskBar);
    m_program.write("command 32773\n");
    ASSERT_TRUE(m_program.waitForBytesWritten(kProgramMilliseconds));
    const QImage dialog = SteadyScreen([&start](const QImage& shot) { return shot != start; });
    ASSERT_NE(dialog, start) << "Screen Set never opened";

    ASSERT_EQ(Run("xdotool", { "mousemove", "41", "181", "click", "1" }), 0);
    const QImage closed = SteadyScreen([&dialog](const QImage& shot) { return shot != dialog; });
    ASSERT_EQ(Run("xdotool", { "mousemove", kHouseX, kHouseY, "click", "1" }), 0);
    EXPECT_NE(SteadyScreen([&closed](const QImage& shot) { return shot != closed; }), closed)
        << "the house button did not answer after the dialog closed";

    m_program.write("command 32776\ncommand 32772\n");
    ASSERT_TRUE(m_program.waitForFinished(kProgramMilliseconds));
    EXPECT_EQ(m_program.exitCode(), 0) << m_program.readAllStandardError().toStdString();
}

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The keyboard's calls as the stand-in logged them, once they reach `count` lines.
std::string WaitForCalls(const std::string& log, int count)
{
    QDeadlineTimer deadline(DisplayLook::kSteadyMilliseconds);
    std::string calls = ReadAll(log);
    // Counts newlines, so a line still being written is not taken for a call. On timeout the text
    // so far is returned, and the caller's comparison shows what is absent.
    while (std::count(calls.begin(), calls.end(), '\n') < count && !deadline.hasExpired()) {
        QThread::msleep(DisplayLook::kLookIntervalMilliseconds);
        calls = ReadAll(log);
    }
    return calls;
}

// The task bar's keyboard button at the top right, and the Screen size dialog's edit.
constexpr const char* kKeyboardX = "228";
constexpr const char* kKeyboardY = "13";
constexpr const char* kEditX = "60";
constexpr const char* kEditY = "150";

class InputPanelWindowTest : public TouchWindowTest {
protected:
    void SetUp() override
    {
        TouchWindowTest::SetUp();
        // GTEST_SKIP in the base returns only from the base's SetUp, so the skip has to be asked
        // for here before going on.
        if (IsSkipped())
            return;
        if (m_bus.Address().isEmpty())
            GTEST_SKIP() << "no D-Bus session bus could be started (is dbus-daemon installed?)";
        // Must follow the base's SetUp, which assigns the whole environment and would wipe this
        // entry out.
        m_environment.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.Address());
    }

    void TearDown() override
    {
        // The program is stopped first, while the keyboard it may be calling is still there.
        TouchWindowTest::TearDown();
        m_keyboard.kill();
        m_keyboard.waitForFinished();
    }

    // False when the stand-in cannot run (python3 without its D-Bus bindings).
    bool StartKeyboard()
    {
        m_keyboard.setProcessEnvironment(m_environment);
        m_keyboard.start("/usr/bin/python3", { GRADIX_SOURCE_DIR "/tests/helpers/fake_osk.py", Log() });
        return WaitForCalls(m_directory.File("keyboard.log"), 1) == "ready\n";
    }

    QString Log() const { return QString::fromStdString(m_directory.File("keyboard.log")); }

    SessionBus m_bus;
    QProcess m_keyboard;
};

TEST_F(InputPanelWindowTest, TheKeyboardButtonTogglesTheKeyboardAndATapIntoAnEditShowsIt)
{
    if (!StartKeyboard())
        GTEST_SKIP() << "the stand-in keyboard did not start (python3-dbus and python3-gi installed?): "
                     << m_keyboard.readAllStandardError().toStdString();
    const std::string log = Log().toStdString();
    Start({ "--script", "-" });
    // Only the wait matters here: the click below needs a window that is already drawn.
    SteadyScreen(ShowsTaskBar);

    ASSERT_EQ(Run("xdotool", { "mousemove", kKeyboardX, kKeyboardY, "click", "1" }), 0);
    // The log is cumulative and "ready" is its first line, so the first call makes two lines, the
    // second three and the tap into the edit four.
    EXPECT_EQ(WaitForCalls(log, 2), "ready\nSetVisible true\n");
    ASSERT_EQ(Run("xdotool", { "mousemove", kKeyboardX, kKeyboardY, "click", "1" }), 0);
    EXPECT_EQ(WaitForCalls(log, 3), "ready\nSetVisible true\nSetVisible false\n");

    const QImage before = Shot();
    m_program.write("command 32773\ndialog click 1003\n");
    ASSERT_TRUE(m_program.waitForBytesWritten(kProgramMilliseconds));
    // The script lines are handled at the program's own pace; a changed picture is the sign to go
    // on to the tap.
    SteadyScreen([&before](const QImage& shot) { return shot != before; });
    ASSERT_EQ(Run("xdotool", { "mousemove", kEditX, kEditY, "click", "1" }), 0);
    EXPECT_EQ(WaitForCalls(log, 4), "ready\nSetVisible true\nSetVisible false\nSetVisible true\n");
}

struct ClosingCase {
    const char* name;
    const char* script; // opens the dialog and makes its edit ready
    const char* editX;
    const char* editY;
    const char* closeX; // the button that closes it
    const char* closeY;
};

void PrintTo(const ClosingCase& row, std::ostream* out) { *out << row.name; }

class KeyboardClosingTest : public InputPanelWindowTest, public testing::WithParamInterface<ClosingCase> { };

// The dialog that called the keyboard up takes it away when a tap on its button closes it, and
// the task bar's keyboard button answers while the dialog is open.
TEST_P(KeyboardClosingTest, TheDialogHidesTheKeyboardItShowed)
{
    if (!StartKeyboard())
        GTEST_SKIP() << "the stand-in keyboard did not start (python3-dbus and python3-gi installed?): "
                     << m_keyboard.readAllStandardError().toStdString();
    const std::string log = Log().toStdString();
    Start({ "--script", "-" });
    const QImage before = SteadyScreen(ShowsTaskBar);
    m_program.write(GetParam().script);
    ASSERT_TRUE(m_program.waitForBytesWritten(kProgramMilliseconds));
    SteadyScreen([&before](const QImage& shot) { return shot != before; });

    ASSERT_EQ(Run("xdotool", { "mousemove", kKeyboardX, kKeyboardY, "click", "1" }), 0);
    EXPECT_EQ(WaitForCalls(log, 2), "ready\nSetVisible true\n");
    ASSERT_EQ(Run("xdotool", { "mousemove", kKeyboardX, kKeyboardY, "click", "1" }), 0);
    EXPECT_EQ(WaitForCalls(log, 3), "ready\nSetVisible true\nSetVisible false\n");

    ASSERT_EQ(Run("xdotool", { "mousemove", GetParam().editX, GetParam().editY, "click", "1" }), 0);
    EXPECT_EQ(WaitForCalls(log, 4), "ready\nSetVisible true\nSetVisible false\nSetVisible true\n");
    ASSERT_EQ(Run("xdotool", { "mousemove", GetParam().closeX, GetParam().closeY, "click", "1" }), 0);
    EXPECT_EQ(WaitForCalls(log, 5), "ready\nSetVisible true\nSetVisible false\nSetVisible true\nSetVisible false\n");
}

INSTANTIATE_TEST_SUITE_P(Buttons, KeyboardClosingTest,
    testing::Values(ClosingCase { "ScreenSizeSet", "command 32773\ndialog click 1003\n", kEditX, kEditY, "41", "181" },
        ClosingCase { "ScreenSizeCancel", "command 32773\ndialog click 1003\n", kEditX, kEditY, "103", "181" },
        ClosingCase { "ConfigureOk", "command 32778\ndialog set 1011 100\n", "96", "80", "30", "206" }),
    [](const auto& info) { return std::string(info.param.name); });

// Screen Set opens on "Custom size" with its edit disabled; a finger's tap into the edit
// chooses "Custom size" and brings the keyboard, so that the script's next line can type.
TEST_F(InputPanelWindowTest, ATapIntoTheDisabledCustomEditChoosesCustomSize)
{
    if (!StartKeyboard())
        GTEST_SKIP() << "the stand-in keyboard did not start (python3-dbus and python3-gi installed?): "
                     << m_keyboard.readAllStandardError().toStdString();
    Start({ "--screen", "300x460", "--touch-size", "7", "--script", "-" });
    const QImage before = SteadyScreen(ShowsTaskBar);
    m_program.write("command 32773\n");
    ASSERT_TRUE(m_program.waitForBytesWritten(kProgramMilliseconds));
    SteadyScreen([&before](const QImage& shot) { return shot != before; });

    ASSERT_EQ(Run("xdotool", { "mousemove", "60", "289", "click", "1" }), 0);
    EXPECT_EQ(WaitForCalls(Log().toStdString(), 2), "ready\nSetVisible true\n");
    m_program.write("dialog set 1004 5.5\ndialog ok\ncommand 32772\n");
    ASSERT_TRUE(m_program.waitForFinished(kProgramMilliseconds));
    EXPECT_EQ(m_program.exitCode(), 0) << m_program.readAllStandardError().toStdString();
}

// Nothing answers on the bus: the button does nothing, says nothing, and the window goes on.
TEST_F(InputPanelWindowTest, WithoutAKeyboardOnTheBusTheButtonDoesNothing)
{
    Start({});
    const QImage start = SteadyScreen(ShowsTaskBar);
    ASSERT_EQ(Run("xdotool", { "mousemove", kKeyboardX, kKeyboardY, "click", "1" }), 0);
    // There is no event to wait for when nothing should happen, so the program gets a fixed half
    // second in which an unwanted change could show.
    QThread::msleep(500);
    EXPECT_EQ(Shot(), start);
    // A click that must have an effect proves that the window still answers after the one that had
    // none.
    ASSERT_EQ(Run("xdotool", { "mousemove", kHouseX, kHouseY, "click", "1" }), 0);
    EXPECT_NE(SteadyScreen([&start](const QImage& shot) { return shot != start; }), start);
    EXPECT_EQ(m_program.readAllStandardError().toStdString(), "");
}

}
