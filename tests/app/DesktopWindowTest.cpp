#include "tests/DisplayServer.h"
#include "tests/TempDirectory.h"

#include <QColorSpace>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

constexpr int kToolMilliseconds = 30000;
constexpr int kSettleMilliseconds = 10000;
constexpr int kPollMilliseconds = 100;
const QSize kDisplay(1280, 1024);
const QSize kWindow(400, 700);
// The first tool button, right of Options on the command bar below the task bar.
constexpr const char* kMonitorButtonX = "73";
constexpr const char* kMonitorButtonY = "38";

// The program in a window on an X server with a window manager (openbox), driven with xdotool
// and seen with xprop and ImageMagick's import, as a desktop user's session would run it.
class DesktopWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : { "xdotool", "xprop", "import", "openbox" }) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        }
        if (m_server.Display().isEmpty())
            GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
        m_manager.setProcessEnvironment(m_server.Environment());
        m_manager.start("openbox", { "--sm-disable" });
        ASSERT_TRUE(Eventually(
            [this] {
                return Output("xprop", { "-root", "_NET_SUPPORTING_WM_CHECK" }).contains("window id");
            },
            kToolMilliseconds))
            << "openbox did not take the display: " << m_manager.readAllStandardError().toStdString();
    }

    void TearDown() override
    {
        for (QProcess* process : { &m_program, &m_manager }) {
            process->terminate();
            process->waitForFinished(kToolMilliseconds);
        }
    }

    // Starts gradix on a 400 x 700 screen acting out `script`; the id of its window.
    QString StartProgram(const std::string& script)
    {
        std::ofstream(m_directory.File("script.txt")) << script;
        m_program.setProcessEnvironment(m_server.Environment());
        m_program.start(GRADIX_BINARY_DIR "/gradix",
            { "--screen", "400x700", "--registry", QString::fromStdString(m_directory.File("registry.reg")), "--script",
                QString::fromStdString(m_directory.File("script.txt")) });
        return Output("xdotool", { "search", "--sync", "--onlyvisible", "--name", "Gradix" }).trimmed();
    }

    QString Output(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_server.Environment());
        process.start(tool, arguments);
        process.waitForFinished(kToolMilliseconds);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    QImage WindowShot(const QString& window)
    {
        QProcess import;
        import.setProcessEnvironment(m_server.Environment());
        import.start("import", { "-window", window, "png:-" });
        import.waitForFinished(kToolMilliseconds);
        QImage shot = QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
        // import tags its picture with a gamma, which alone would make it unequal to the snapshot.
        shot.setColorSpace(QColorSpace());
        return shot;
    }

    // Waits until two looks at the window agree and `accept` takes what they show.
    template<typename Accept> bool SteadyShot(const QString& window, Accept accept)
    {
        QImage previous;
        return Eventually([&] {
            const QImage shot = WindowShot(window);
            const bool steady = !shot.isNull() && shot == previous && accept(shot);
            previous = shot;
            return steady;
        });
    }

    QImage HeadlessStartScreen()
    {
        const QString path = QString::fromStdString(m_directory.File("start.png"));
        QProcess headless;
        headless.start(GRADIX_BINARY_DIR "/gradix",
            { "--headless", "--screen", "400x700", "--registry",
                QString::fromStdString(m_directory.File("headless.reg")), "--snapshot", path });
        headless.waitForFinished(kToolMilliseconds);
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    QSize WindowSize(const QString& window)
    {
        QSize size;
        for (const QString& line : Output("xdotool", { "getwindowgeometry", "--shell", window }).split('\n')) {
            if (line.startsWith("WIDTH="))
                size.setWidth(line.mid(6).toInt());
            if (line.startsWith("HEIGHT="))
                size.setHeight(line.mid(7).toInt());
        }
        return size;
    }

    template<typename Condition> static bool Eventually(Condition condition, int milliseconds = kSettleMilliseconds)
    {
        QDeadlineTimer deadline(milliseconds);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(kPollMilliseconds);
        }
        return true;
    }

    TempDirectory m_directory;
    DisplayServer m_server;
    QProcess m_manager;
    QProcess m_program;
};

// The monitor button fills the monitor, not just the window; any key's release gives the
// window back at its size.
TEST_F(DesktopWindowTest, MonitorButtonCoversTheMonitorAndAKeyReleaseEndsIt)
{
    const QString window = StartProgram("");
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(SteadyShot(window, [](const QImage&) { return true; })) << "the window was never drawn";

    Output("xdotool", { "mousemove", "--window", window, kMonitorButtonX, kMonitorButtonY, "click", "1" });
    EXPECT_TRUE(Eventually([&] { return WindowSize(window) == kDisplay; }))
        << "full screen left the window at " << WindowSize(window).width() << "x" << WindowSize(window).height();

    Output("xdotool", { "key", "a" });
    EXPECT_TRUE(Eventually([&] { return WindowSize(window) == kWindow; }))
        << "after the key the window is " << WindowSize(window).width() << "x" << WindowSize(window).height();
}

// Docks and task switchers match the window to the desktop entry by its class and show its icon.
TEST_F(DesktopWindowTest, NamesItselfAsItsDesktopEntryWithItsIcon)
{
    const QString window = StartProgram("");
    ASSERT_FALSE(window.isEmpty());
    const QString properties = Output("xprop", { "-id", window, "WM_CLASS", "_NET_WM_ICON" });
    EXPECT_TRUE(properties.contains(R"(WM_CLASS(STRING) = "org.orlenby.Gradix", "org.orlenby.Gradix")"))
        << properties.toStdString();
    EXPECT_TRUE(properties.contains("_NET_WM_ICON(CARDINAL) =")) << properties.left(400).toStdString();
}

class AboutKeyTest : public DesktopWindowTest, public testing::WithParamInterface<const char*> { };

// About has no control to focus; the key still ends it, and the window shows the start screen
// as a headless run of the same screen draws it.
TEST_P(AboutKeyTest, EndsTheAboutBox)
{
    const QImage startScreen = HeadlessStartScreen();
    const QString window = StartProgram("command 104\n");
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(SteadyShot(window, [&](const QImage& shot) { return shot != startScreen; })) << "About never showed";

    Output("xdotool", { "key", GetParam() });
    EXPECT_TRUE(Eventually([&] { return WindowShot(window) == startScreen; })) << "About stayed open";
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutKeyTest, testing::Values("Escape", "Return"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}
