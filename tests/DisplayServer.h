#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <unistd.h>

// An X server with one screen on a display number of its own, for as long as the test runs.
// Started directly rather than through xvfb-run, whose clean-up can fail when several run at
// once. `options` go to the server after the screen's, such as its key repeat.
class DisplayServer {
public:
    explicit DisplayServer(const QString& screen = QStringLiteral("1280x1024x24"), const QStringList& options = {})
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QStringList arguments = QStringList { "-nolisten", "tcp", "-screen", "0", screen } + options;
        for (int attempt = 0; !xvfb.isEmpty() && attempt < kAttempts && m_display.isEmpty(); ++attempt)
            TryDisplay(xvfb, kFirstDisplay + (static_cast<int>(::getpid()) + attempt) % kDisplays, arguments);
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
    static constexpr int kAttempts = 20;
    static constexpr int kFirstDisplay = 300;
    static constexpr int kDisplays = 600;
    static constexpr int kStartMilliseconds = 10000;

    void TryDisplay(const QString& xvfb, int number, const QStringList& arguments)
    {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return;
        m_server.start(xvfb, QStringList { QStringLiteral(":%1").arg(number) } + arguments);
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
