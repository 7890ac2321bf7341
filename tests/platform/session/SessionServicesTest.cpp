/*
 * Checks the keep-awake and haptic requests by the lines a Python helper on a private session bus
 * writes to a log. The suite's setup points the process at that bus, starts the helper and sets
 * the desktop id that the lines must carry. A test then acts and calls WaitFor, which turns the
 * event loop while it polls the log. No test clears the log, so the keep-awake checks tell one
 * request from the next by its number.
 */
#include "platform/core/AppIdentity.h"
#include "platform/session/Haptics.h"
#include "platform/session/KeepAwake.h"
#include "tests/SessionBus.h"
#include "tests/TempDirectory.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// One bus for the whole program, with stand-ins for both idle inhibitors and the feedback
// service: the program's connection to its session bus is made once and kept.
class SessionServices : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_directory = std::make_unique<TempDirectory>();
        s_bus = std::make_unique<SessionBus>();
        // s_services stays null on this path, which is why the teardown tests it before use.
        if (s_bus->Address().isEmpty())
            return;
        // Has to come before the program first uses its session bus, and before the environment is
        // copied for the helper below, so that both ends meet on the same bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", s_bus->Address().toUtf8());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        s_services = std::make_unique<QProcess>();
        s_services->setProcessEnvironment(environment);
        s_services->start("/usr/bin/python3",
            { GRADIX_SOURCE_DIR "/tests/helpers/fake_session.py", QString::fromStdString(LogPath()), "screensaver",
                "gnome", "feedback" });
        AppIdentity identity;
        identity.desktopFileId = "org.example.Tool";
        AppIdentity::Set(identity);
    }

    static void TearDownTestSuite()
    {
        // Stops the helper before its bus and the directory holding its log are removed.
        if (s_services) {
            s_services->kill();
            s_services->waitForFinished();
        }
        s_services.reset();
        s_bus.reset();
        s_directory.reset();
    }

    void SetUp() override
    {
        if (s_bus->Address().isEmpty())
            GTEST_SKIP() << "no D-Bus session bus could be started (is dbus-daemon installed?)";
        if (!WaitFor("ready\n"))
            GTEST_SKIP() << "the stand-in services did not start (python3-dbus and python3-gi installed?)";
    }

    static std::string LogPath() { return s_directory->File("services.log"); }

    // Reads the whole log anew on each call; a log that does not exist yet gives an empty string.
    static std::string Log()
    {
        std::ifstream file(LogPath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The calls are answered on the event loop: runs it until the log holds `text`.
    static bool WaitFor(const std::string& text, int tries = 100)
    {
        // Looks before it waits, so text already logged is found at once. The default of 100 tries
        // at 50 ms gives up after about five seconds.
        for (; tries > 0; --tries) {
            if (Log().find(text) != std::string::npos)
                return true;
            QCoreApplication::processEvents();
            QThread::msleep(50);
        }
        return false;
    }

    static inline std::unique_ptr<TempDirectory> s_directory;
    static inline std::unique_ptr<SessionBus> s_bus;
    static inline std::unique_ptr<QProcess> s_services;
};

// Asked while a window is shown: both services inhibit; hiding the window, minimizing it and
// the end of asking each let go, and showing it again inhibits again.
TEST_F(SessionServices, TheScreenIsKeptAwakeOnlyWhileAskedAndAWindowIsShown)
{
    QWidget window;
    KeepAwake::Hold("Reading");
    QCoreApplication::processEvents();
    // This text is part of both services' lines, so one search covers both. Ten tries keep the
    // wait for something that must not come to about half a second.
    EXPECT_FALSE(WaitFor("Inhibit org.example.Tool", 10)) << "no window is shown yet: " << Log();

    window.show();
    // The number after the arrow is the one the matching UnInhibit line must name when the window
    // is hidden.
    EXPECT_TRUE(WaitFor("ScreenSaver.Inhibit org.example.Tool Reading -> 1\n")) << Log();
    EXPECT_TRUE(WaitFor("SessionManager.Inhibit org.example.Tool 0 Reading 8 -> 1\n")) << Log();
    window.hide();
    EXPECT_TRUE(WaitFor("ScreenSaver.UnInhibit 1\n")) << Log();
    EXPECT_TRUE(WaitFor("SessionManager.Uninhibit 1\n")) << Log();

    window.show();
    EXPECT_TRUE(WaitFor("ScreenSaver.Inhibit org.example.Tool Reading -> 2\n")) << Log();
    window.showMinimized();
    EXPECT_TRUE(WaitFor("ScreenSaver.UnInhibit 2\n")) << Log();
    window.showNormal();
    EXPECT_TRUE(WaitFor("ScreenSaver.Inhibit org.example.Tool Reading -> 3\n")) << Log();
    // A second Hold while the first is in force must add no request, and a single Release must end
    // it. A fourth inhibit from either service would have left "-> 4" in the log.
    KeepAwake::Hold("Reading");
    KeepAwake::Release();
    EXPECT_TRUE(WaitFor("ScreenSaver.UnInhibit 3\n")) << Log();
    EXPECT_EQ(Log().find("-> 4"), std::string::npos) << "asking twice inhibits once: " << Log();
}

TEST_F(SessionServices, APressIsAShortFeedbackEventUnderTheDesktopId)
{
    // The call's own result is not looked at; the helper's line is the evidence, so the test has
    // to wait for it.
    Haptics::Press();
    EXPECT_TRUE(WaitFor("Feedback.TriggerFeedback org.example.Tool button-pressed 0 -1\n")) << Log();
}

}
