#include "tests/DisplayServer.h"

#include <QProcess>

#include <gtest/gtest.h>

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
    const DisplayServer server;
    if (server.Display().isEmpty())
        GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    QProcess process;
    process.setProcessEnvironment(server.Environment());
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

}
