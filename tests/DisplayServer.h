#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

// An X server with one screen on a display number of its own, for as long as the test runs.
// Started directly rather than through xvfb-run, whose clean-up can fail when several run at
// once. `options` go to the server after the screen's, such as its key repeat.
class DisplayServer {
public:
    explicit DisplayServer(const QString& screen = QStringLiteral("1280x1024x24"), const QStringList& options = {})
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            return;
        // Xvfb takes a free display itself and names it once it listens, so two tests starting
        // at once never share one.
        m_server.start(xvfb, QStringList { "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", screen } + options);
        const QByteArray number = ReadDisplayNumber();
        if (!number.isEmpty()) {
            m_display = QStringLiteral(":") + QString::fromLatin1(number);
            return;
        }
        m_server.kill();
        m_server.waitForFinished();
    }

    ~DisplayServer()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

    DisplayServer(const DisplayServer&) = delete;
    DisplayServer& operator=(const DisplayServer&) = delete;

    // Empty when no server could be started.
    QString Display() const { return m_display; }

    // The environment of a program that shows its windows on this display.
    QProcessEnvironment Environment() const
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("DISPLAY", m_display);
        return environment;
    }

private:
    static constexpr int kStartMilliseconds = 10000;

    // The display's number as the running server wrote it; empty when it wrote none in time.
    QByteArray ReadDisplayNumber()
    {
        QByteArray written;
        QDeadlineTimer deadline(kStartMilliseconds);
        while (!written.contains('\n') && m_server.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            m_server.waitForReadyRead(100);
            written += m_server.readAllStandardOutput();
        }
        if (!written.contains('\n') || m_server.state() == QProcess::NotRunning)
            return {};
        return written.trimmed();
    }

    QProcess m_server;
    QString m_display;
};
