#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

// A D-Bus session bus of the test's own, for as long as the test runs, so that what the
// program finds on its bus is only what the test put there.
class SessionBus {
public:
    SessionBus()
    {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty())
            return;
        m_daemon.start(daemon, { "--session", "--nofork", "--print-address=1" });
        if (!m_daemon.waitForStarted(kStartMilliseconds) || !m_daemon.waitForReadyRead(kStartMilliseconds))
            return;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }

    ~SessionBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // Empty when no bus could be started.
    QString Address() const { return m_address; }

private:
    static constexpr int kStartMilliseconds = 10000;

    QProcess m_daemon;
    QString m_address;
};
