#include "tests/TempDirectory.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

namespace {

// An X server with one 1280 x 1024 screen on a display number of its own, for as long as the
// test runs. Started directly rather than through xvfb-run, whose clean-up can fail when several
// run at once.
class DisplayServer {
public:
    DisplayServer()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        for (int attempt = 0; !xvfb.isEmpty() && attempt < kAttempts && m_display.isEmpty(); ++attempt)
            TryDisplay(xvfb, kFirstDisplay + (static_cast<int>(::getpid()) + attempt) % kDisplays);
    }

    ~DisplayServer()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

    // Empty when no server could be started.
    QString Display() const { return m_display; }

private:
    static constexpr int kAttempts = 20;
    static constexpr int kFirstDisplay = 300;
    static constexpr int kDisplays = 600;
    static constexpr int kStartMilliseconds = 10000;

    void TryDisplay(const QString& xvfb, int number)
    {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return;
        m_server.start(xvfb, { QStringLiteral(":%1").arg(number), "-nolisten", "tcp", "-screen", "0", "1280x1024x24" });
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        QDeadlineTimer deadline(kStartMilliseconds);
        while (m_server.state() != QProcess::NotRunning && !QFile::exists(socket) && !deadline.hasExpired())
            QThread::msleep(10);
        if (m_server.state() != QProcess::NotRunning && QFile::exists(socket)) {
            m_display = QStringLiteral(":%1").arg(number);
            return;
        }
        m_server.kill();
        m_server.waitForFinished();
    }

    QProcess m_server;
    QString m_display;
};

struct RefusalCase {
    std::string name;
    QStringList arguments;
    std::string message;
};

void PrintTo(const RefusalCase& row, std::ostream* stream) { *stream << row.name; }

class WindowRefusalTest : public testing::TestWithParam<RefusalCase> { };

// The program on a real 1280 x 1024 display, with the zoom applied the way it always is, so
// the display is measured as the user's window sees it.
TEST_P(WindowRefusalTest, ExitsWithStatusTwoAndOneLine)
{
    const DisplayServer server;
    if (server.Display().isEmpty())
        GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", server.Display());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(GRADIX_BINARY_DIR "/gradix", GetParam().arguments);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(process.readAllStandardError().toStdString(), GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowRefusalTest,
    testing::Values(
        RefusalCase { "ZoomEightOfTheDefaultScreen", { "--zoom", "8" },
            "gradix: screen 240x320 at zoom 8 needs a window of 1920x2560 pixels, larger than the 1280x1024 display; "
            "the largest zoom that fits is 3" },
        RefusalCase { "LargestScreenAtZoomFour", { "--zoom", "4", "--screen", "8192x8192" },
            "gradix: screen 8192x8192 at zoom 4 needs a window of 32768x32768 pixels, larger than the 1280x1024 "
            "display; even zoom 1 does not fit: choose a smaller --screen, or --screen native" },
        RefusalCase { "WiderThanTheDisplay", { "--screen", "1300x200" },
            "gradix: screen 1300x200 at zoom 1 needs a window of 1300x200 pixels, larger than the 1280x1024 display; "
            "even zoom 1 does not fit: choose a smaller --screen, or --screen native" }),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

struct WindowScriptCase {
    std::string name;
    std::string script;
    int exitCode;
    std::string message;
};

void PrintTo(const WindowScriptCase& row, std::ostream* stream) { *stream << row.name; }

class WindowScriptTest : public testing::TestWithParam<WindowScriptCase> { };

// A script in a window is acted out in it; Exit ends the run as the person's tap would.
TEST_P(WindowScriptTest, ActsTheScriptOutInTheWindow)
{
    const DisplayServer server;
    if (server.Display().isEmpty())
        GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    const TempDirectory directory;
    std::ofstream(directory.File("script.txt")) << GetParam().script;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", server.Display());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(GRADIX_BINARY_DIR "/gradix",
        { "--registry", QString::fromStdString(directory.File("registry.reg")), "--script",
            QString::fromStdString(directory.File("script.txt")) });
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), GetParam().exitCode);
    EXPECT_NE(process.readAllStandardError().toStdString().find(GetParam().message), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Scripts, WindowScriptTest,
    testing::Values(
        WindowScriptCase { "RulerFullScreenThenExit", "command 32776\ncommand 32775\ncommand 32772\n", 0, "" },
        WindowScriptCase { "ResizeThenExit", "resize 300 400\ncommand 32772\n", 0, "" },
        WindowScriptCase { "BadLine", "command 32776\nfly\n", 2, "script line 2: unknown action 'fly'" }),
    [](const testing::TestParamInfo<WindowScriptCase>& info) { return info.param.name; });

}
