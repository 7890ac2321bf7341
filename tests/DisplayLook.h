#pragma once

#include "tests/DisplayServer.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <functional>
#include <optional>
#include <string>

// Working a display as a person would: tools such as xdotool run on it, and its top-left
// corner, where the program's window sits, seen with ImageMagick's import.
namespace DisplayLook {

constexpr int kToolMilliseconds = 30000;
constexpr int kSteadyMilliseconds = 10000;
constexpr int kLookIntervalMilliseconds = 150;

// Why a person's work on `server` cannot be done here: a tool missing, or no X server.
inline std::optional<std::string> WhyNotHere(const DisplayServer& server)
{
    for (const char* tool : { "xdotool", "import" }) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return std::string(tool) + " is not installed";
    }
    if (server.Display().isEmpty())
        return "no X server could be started (is Xvfb installed?)";
    return std::nullopt;
}

// The tool's exit code; -1 when it does not end.
inline int Run(const DisplayServer& server, const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(server.Environment());
    process.start(tool, arguments);
    if (!process.waitForFinished(kToolMilliseconds))
        return -1;
    return process.exitCode();
}

inline QImage Shot(const DisplayServer& server)
{
    QProcess import;
    import.setProcessEnvironment(server.Environment());
    import.start("import", { "-window", "root", "-crop", "240x320+0+0", "png:-" });
    if (!import.waitForFinished(kToolMilliseconds))
        return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

// The screen once it shows what `wanted` asks and stays the same between two looks; the last
// look when it never does.
inline QImage Steady(const DisplayServer& server, const std::function<bool(const QImage&)>& wanted)
{
    QDeadlineTimer deadline(kSteadyMilliseconds);
    QImage previous = Shot(server);
    while (!deadline.hasExpired()) {
        QThread::msleep(kLookIntervalMilliseconds);
        const QImage current = Shot(server);
        if (current == previous && wanted(current))
            return current;
        previous = current;
    }
    return previous;
}

}
