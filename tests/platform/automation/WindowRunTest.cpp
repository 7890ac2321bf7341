/*
 * Starts the built gradix program as a child process on an X display and judges it by its exit
 * code and standard error. One table holds command lines refused because the window would not fit
 * the display, the other holds scripts to act out in a window. Each test starts the display server
 * first, skips itself when there is no display, and hands the server's environment to the child so
 * that its window opens there.
 */
#include "tests/DisplayServer.h"
#include "tests/TempDirectory.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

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
    // Declared before the process so that it is destroyed after it; the child needs the display
    // for as long as it runs.
    const DisplayServer server;
    if (server.Display().isEmpty())
        GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    QProcess process;
    process.setProcessEnvironment(server.Environment());
    process.start(GRADIX_BINARY_DIR "/gradix", GetParam().arguments);
    // Also fails when the program could not be started. The assertion ends the test here because
    // there is no exit code to read before the process has finished.
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    // Compares the whole stream, so even one extra line, such as a warning from a library, fails
    // the test.
    EXPECT_EQ(process.readAllStandardError().toStdString(), GetParam().message + "\n");
}

// The window is the screen size times the zoom: 240x320 at 8 gives 1920x2560. The largest zoom
// that fits is the smaller of 1280 / 240 = 5 and 1024 / 320 = 3, rounded down. The other rows are
// too large at zoom 1 already, 1300x200 by its width alone, so their message offers no zoom.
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
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the program starts.
    std::ofstream(directory.File("script.txt")) << GetParam().script;
    QProcess process;
    process.setProcessEnvironment(server.Environment());
    process.start(GRADIX_BINARY_DIR "/gradix",
        { "--registry", QString::fromStdString(directory.File("registry.reg")), "--script",
            QString::fromStdString(directory.File("script.txt")) });
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), GetParam().exitCode);
    // An empty message is found at position 0, so the rows that expect success check only the exit
    // code.
    EXPECT_NE(process.readAllStandardError().toStdString().find(GetParam().message), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Scripts, WindowScriptTest,
    testing::Values(
        WindowScriptCase { "RulerFullScreenThenExit", "command 32776\ncommand 32775\ncommand 32772\n", 0, "" },
        WindowScriptCase { "ResizeThenExit", "resize 300 400\ncommand 32772\n", 0, "" },
        WindowScriptCase { "BadLine", "command 32776\nfly\n", 2, "script line 2: unknown action 'fly'" }),
    [](const testing::TestParamInfo<WindowScriptCase>& info) { return info.param.name; });

}
