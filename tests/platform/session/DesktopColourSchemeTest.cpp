#include "platform/session/DesktopColourScheme.h"

#include "tests/SessionBus.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using Preference = DesktopColourScheme::Preference;

// A private bus with the stand-in portal on it, and a connection of the test's own to that bus.
class PortalBus {
public:
    PortalBus()
    {
        // With no address, the optional connection stays empty and m_ready stays false; the
        // fixture reads exactly these two states to decide on a skip.
        if (m_bus.Address().isEmpty())
            return;
        m_connection.emplace(QDBusConnection::connectToBus(m_bus.Address(), QStringLiteral("portal-test")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only the child process gets this address; the test's own environment is left alone,
        // since the test hands its connection over explicitly.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.Address());
        m_portal.setProcessEnvironment(environment);
        m_portal.start("/usr/bin/python3", { GRADIX_SOURCE_DIR "/tests/helpers/fake_portal.py" });
        // Blocks until the helper prints its first line, so no call is made before it is
        // listening. The line is read only if output came in time, and trimmed() drops its
        // newline.
        m_ready = m_portal.waitForReadyRead(kStartMilliseconds) && m_portal.readLine().trimmed() == "ready";
    }

    ~PortalBus()
    {
        // The helper goes first, while the bus it talks to is still up. Then the test's own copy
        // of the connection is dropped before its name is released, because Qt closes a named
        // connection only once no object refers to it.
        m_portal.kill();
        m_portal.waitForFinished();
        m_connection.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-test"));
    }

    PortalBus(const PortalBus&) = delete;
    PortalBus& operator=(const PortalBus&) = delete;

    bool HasBus() const { return m_connection && m_connection->isConnected(); }
    bool Ready() const { return m_ready; }
    // Dereferences the optional, so it may be called only after HasBus() has returned true; the
    // skip in SetUp() ensures that for the tests.
    const QDBusConnection& Connection() const { return *m_connection; }

    // A call to the stand-in's control, answered before it returns.
    void Control(const char* method, const QVariantList& arguments = {}) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.example.PortalControl", "/control", "org.example.PortalControl", method);
        call.setArguments(arguments);
        const QDBusMessage reply = m_connection->call(call);
        // An error reply is recorded under the method's name but does not stop the test, as EXPECT
        // is not fatal.
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << method << ": " << reply.errorMessage().toStdString();
    }

private:
    static constexpr int kStartMilliseconds = 10000;

    SessionBus m_bus;
    std::optional<QDBusConnection> m_connection;
    QProcess m_portal;
    bool m_ready { false };
};

class DesktopColourSchemeTest : public testing::Test {
protected:
    // Runs once per suite, so the parameterised suite and the plain one each get a bus and a
    // helper of their own.
    static void SetUpTestSuite() { s_portal = std::make_unique<PortalBus>(); }
    static void TearDownTestSuite() { s_portal.reset(); }

    void SetUp() override
    {
        if (!s_portal->HasBus())
            GTEST_SKIP() << "no D-Bus session bus could be started (is dbus-daemon installed?)";
        if (!s_portal->Ready())
            GTEST_SKIP() << "the stand-in portal did not start (python3-dbus and python3-gi installed?)";
        // Undoes what an earlier case may have left in the shared helper, which a "Leave" or an
        // "OldOnly" with true would otherwise carry into the next test.
        Portal().Control("Return");
        Portal().Control("OldOnly", { false });
    }

    static const PortalBus& Portal() { return *s_portal; }

    static inline std::unique_ptr<PortalBus> s_portal;
};

// What the stand-in portal is made to be, and what reading it must give.
struct PortalCase {
    const char* name;
    unsigned value;
    bool olderPortal;
    bool portalGone;
    // Empty means that no answer came at all, which is different from Preference::None, an answer
    // without a preference.
    std::optional<Preference> expected;
};

void PrintTo(const PortalCase& row, std::ostream* out) { *out << row.name; }

class PortalAnswer : public DesktopColourSchemeTest, public testing::WithParamInterface<PortalCase> { };

TEST_P(PortalAnswer, GivesTheDesktopsPreference)
{
    const PortalCase& row = GetParam();
    // The value is unsigned so that it travels as a D-Bus uint32. It is set even for the
    // "NoPortal" row, where 1 would read as Dark if the portal still answered.
    Portal().Control("Set", { row.value });
    Portal().Control("OldOnly", { row.olderPortal });
    if (row.portalGone)
        Portal().Control("Leave");
    EXPECT_EQ(DesktopColourScheme::Read(Portal().Connection()), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, PortalAnswer,
    testing::Values(PortalCase { "PrefersDark", 1, false, false, Preference::Dark },
        PortalCase { "PrefersLight", 2, false, false, Preference::Light },
        PortalCase { "NoPreference", 0, false, false, Preference::None },
        PortalCase { "AValueNotYetDefined", 7, false, false, Preference::None },
        PortalCase { "AnOlderPortalAnswersThroughRead", 1, true, false, Preference::Dark },
        PortalCase { "NoPortal", 1, false, true, std::nullopt }),
    [](const testing::TestParamInfo<PortalCase>& info) { return std::string(info.param.name); });

// Without a bus there is nothing to ask and nothing to follow, and nothing is said.
TEST(DesktopColourSchemeWithoutBus, HasNoAnswer)
{
    // Nothing listens at this path, so Qt returns a connection object that is not connected; the
    // later disconnect still has to release its name.
    const QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), "none");
    EXPECT_EQ(DesktopColourScheme::Read(none), std::nullopt);
    DesktopColourScheme::Follow([](Preference) { ADD_FAILURE() << "no bus, no change"; }, none);
    QDBusConnection::disconnectFromBus("none");
}

// Each change the desktop makes while the program runs arrives, in order.
TEST_F(DesktopColourSchemeTest, FollowsEachChangeWhileRunning)
{
    std::vector<Preference> heard;
    DesktopColourScheme::Follow(
        [&heard](Preference preference) { heard.push_back(preference); }, Portal().Connection());
    // The three changes go out without the event loop running in between, so none may be merged or
    // lost: 1, 0, 2 must arrive as Dark, None, Light.
    for (unsigned value : { 1u, 0u, 2u })
        Portal().Control("Set", { value });
    // Turns the event loop for at most 100 rounds of 20 ms, about two seconds, and leaves once
    // three have arrived. A timeout shows as a mismatch in the comparison below.
    for (int tries = 0; tries < 100 && heard.size() < 3; ++tries) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    EXPECT_EQ(heard, (std::vector { Preference::Dark, Preference::None, Preference::Light }));
}

}
