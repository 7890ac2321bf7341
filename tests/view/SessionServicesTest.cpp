#include "tests/SessionBus.h"
#include "tests/helpers/FakeAccelerometer.h"
#include "tests/view/SensorRun.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

long Count(const std::vector<std::string>& lines, const std::string& start)
{
    return std::ranges::count_if(lines, [&start](const std::string& line) { return line.starts_with(start); });
}

// The program on a bus of its own, with stand-ins for the idle inhibitors and the feedback
// service, each call they take written to a log.
class SessionServicesRun : public SensorRun {
protected:
    void TearDown() override
    {
        m_services.kill();
        m_services.waitForFinished();
    }

    // Skips when there is no bus or the stand-ins cannot run (python3 without its D-Bus bindings).
    void Offer(const QStringList& services)
    {
        if (m_bus.Address().isEmpty())
            GTEST_SKIP() << "no D-Bus session bus could be started (is dbus-daemon installed?)";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.Address());
        m_services.setProcessEnvironment(environment);
        m_process.setProcessEnvironment(environment);
        m_services.start("/usr/bin/python3",
            QStringList { GRADIX_SOURCE_DIR "/tests/helpers/fake_session.py", Path("services.log") } + services);
        for (int tries = 0; tries < 100 && Log().empty(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (Log().empty())
            GTEST_SKIP() << "the stand-in services did not start (python3-dbus and python3-gi installed?): "
                         << m_services.readAllStandardError().toStdString();
    }

    std::vector<std::string> Log() const { return Lines(ReadAll(m_directory.File("services.log"))); }

    // The calls reach the stand-ins on their own time: waits until `count` lines start with `start`.
    std::vector<std::string> WaitFor(const std::string& start, long count) const
    {
        for (int tries = 0; tries < 50 && Count(Log(), start) < count; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Log();
    }

    SessionBus m_bus;
    QProcess m_services;
};

// One inhibit while the level is shown, let go when another screen is chosen; one haptic
// event for the arrival at level and one for the hold.
TEST_F(SessionServicesRun, TheLevelKeepsTheScreenAwakeWhileShownAndAnswersByTouch)
{
    Offer({ "screensaver", "feedback" });
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    sensor.Lie(0.0, 0.0);
    Start((m_directory.Path() / "iio").string());
    Send("command 32784\nwait 1500\ntap 100 100\nwait 300\n");
    WaitFor("Feedback.TriggerFeedback", 2);
    Send("command 32776\nwait 300\n");
    const auto log = WaitFor("ScreenSaver.UnInhibit", 1);
    Finish();

    const std::string all = ReadAll(m_directory.File("services.log"));
    EXPECT_EQ(Count(log, "ScreenSaver.Inhibit org.orlenby.Gradix Reading the level -> 1"), 1) << all;
    EXPECT_EQ(Count(log, "ScreenSaver.UnInhibit 1"), 1) << all;
    EXPECT_EQ(Count(log, "Feedback.TriggerFeedback org.orlenby.Gradix button-pressed 0 -1"), 2) << all;
    EXPECT_EQ(Count(Log(), "ScreenSaver."), 2) << all;
    EXPECT_EQ(m_process.readAllStandardError().toStdString(), "");
}

// GNOME's session manager, with the idle flag; the end of the program lets go; a lock is felt.
TEST_F(SessionServicesRun, TheTiltSightInhibitsThroughGnomeUntilTheProgramEnds)
{
    Offer({ "gnome", "feedback" });
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    sensor.Tilt(12.0);
    Start((m_directory.Path() / "iio").string());
    Send("command 32782\nwait 1500\ntap 100 100\nwait 300\n");
    WaitFor("Feedback.TriggerFeedback", 1);
    Finish();
    const auto log = WaitFor("SessionManager.Uninhibit", 1);

    const std::string all = ReadAll(m_directory.File("services.log"));
    EXPECT_EQ(Count(log, "SessionManager.Inhibit org.orlenby.Gradix 0 Sighting with the tilt sensor 8 -> 1"), 1) << all;
    EXPECT_EQ(Count(log, "SessionManager.Uninhibit 1"), 1) << all;
    EXPECT_EQ(Count(log, "Feedback.TriggerFeedback org.orlenby.Gradix button-pressed"), 1) << all;
}

// With nothing on the bus to answer, the level runs as ever and says nothing.
TEST_F(SessionServicesRun, WithoutTheServicesNothingIsSaid)
{
    Offer({});
    const FakeAccelerometer sensor(m_directory.Path() / "iio");
    sensor.Lie(0.0, 0.0);
    Start((m_directory.Path() / "iio").string());
    Send("command 32784\nwait 500\ntap 100 100\ncommand 32776\n");
    Finish();
    EXPECT_EQ(m_process.readAllStandardError().toStdString(), "");
    EXPECT_EQ(Log(), std::vector<std::string> { "ready" });
}

}
