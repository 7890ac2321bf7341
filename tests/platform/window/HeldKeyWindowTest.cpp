#include "tests/DisplayLook.h"
#include "tests/DisplayServer.h"
#include "tests/TempDirectory.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kProgramMilliseconds = 30000;
// The server repeats a held key after a tenth of a second, 125 times a second: over a hundred
// release and press pairs in a hold of two seconds, each a chance for one to arrive unmarked.
const QStringList kKeyRepeat { "-ardelay", "100", "-arinterval", "8" };
// The window sits at the display's top-left corner; the house button, at the right of the
// command bar below the task bar, starts a measurement from the stored settings.
constexpr const char* kHouseX = "203";
constexpr const char* kHouseY = "38";

// Known height 20 cm with manual angles of 30 and -10 degrees: the measurement opens with all
// four points placed, and each point taken back changes the screen.
constexpr const char* kManualAngles = "command 32778\n"
                                      "dialog click 1022\n"
                                      "dialog set 1020 30\n"
                                      "dialog set 1019 -10\n"
                                      "dialog set 1011 20\n"
                                      "dialog ok\n";

// The program in a window on an X server with the server's own key repeat, driven with
// xdotool and seen with ImageMagick's import, as a person at that display would.
class HeldKeyWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (const auto why = DisplayLook::WhyNotHere(m_server))
            GTEST_SKIP() << *why;
        StoreManualAngles();
        m_program.setProcessEnvironment(m_server.Environment());
        m_program.start(GRADIX_BINARY_DIR "/gradix", { "--registry", Registry() });
        ASSERT_TRUE(m_program.waitForStarted(kProgramMilliseconds));
        ASSERT_EQ(Run("xdotool", { "search", "--sync", "--onlyvisible", "--name", "Gradix" }), 0);
    }

    void TearDown() override
    {
        m_program.terminate();
        m_program.waitForFinished(kProgramMilliseconds);
    }

    QString Registry() const { return QString::fromStdString(m_directory.File("registry.reg")); }

    void StoreManualAngles()
    {
        QProcess headless;
        headless.start(GRADIX_BINARY_DIR "/gradix", { "--headless", "--registry", Registry(), "--script", "-" });
        headless.write(kManualAngles);
        headless.closeWriteChannel();
        ASSERT_TRUE(headless.waitForFinished(kProgramMilliseconds));
        ASSERT_EQ(headless.exitCode(), 0) << headless.readAllStandardError().toStdString();
    }

    int Run(const QString& tool, const QStringList& arguments) { return DisplayLook::Run(m_server, tool, arguments); }

    QImage Shot() { return DisplayLook::Shot(m_server); }

    // The screen once it has changed from `before` and stays the same between two looks.
    QImage SteadyScreenAfter(const QImage& before)
    {
        return DisplayLook::Steady(m_server, [&before](const QImage& shot) { return shot != before; });
    }

    QImage StartMeasurement(const QImage& before)
    {
        EXPECT_EQ(Run("xdotool", { "mousemove", kHouseX, kHouseY, "click", "1" }), 0);
        return SteadyScreenAfter(before);
    }

    TempDirectory m_directory;
    DisplayServer m_server { QStringLiteral("640x480x24"), kKeyRepeat };
    QProcess m_program;
};

// Held for two seconds, the button repeats over two hundred times, yet only its final release takes
// a point back: the screen is the one a quick tap leaves.
TEST_F(HeldKeyWindowTest, HeldF2TakesBackOnePointAsATapDoes)
{
    const QImage start = Shot();
    const QImage fourPoints = StartMeasurement(start);
    ASSERT_NE(fourPoints, start) << "the house button at " << kHouseX << "," << kHouseY << " started no measurement";

    ASSERT_EQ(Run("xdotool", { "keydown", "F2", "sleep", "2", "keyup", "F2" }), 0);
    const QImage afterHeld = SteadyScreenAfter(fourPoints);

    ASSERT_EQ(StartMeasurement(afterHeld), fourPoints);
    ASSERT_EQ(Run("xdotool", { "key", "F2" }), 0);
    const QImage afterTap = SteadyScreenAfter(fourPoints);

    EXPECT_NE(afterTap, fourPoints);
    EXPECT_EQ(afterHeld, afterTap);
}

}
