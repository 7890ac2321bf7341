/*
 * Lets the overlay run over X11 on a Wayland desktop: Preferred() tells whether to, UseX11()
 * switches this process, and StartOwnProcess() starts a separate copy of the program that is
 * switched. Both go through QT_QPA_PLATFORM, which Qt reads while the application object is
 * constructed, so UseX11() has to come before that; once it has run, Preferred() gives false.
 */
#include "platform/window/XwaylandOverlay.h"

#include "platform/core/RunSettings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace {

bool Set(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

bool GnomeOrKde()
{
    // The variable may list several names, as in ubuntu:GNOME, so the name is looked for anywhere
    // in it.
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    return desktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive)
        || desktop.contains(QLatin1String("KDE"), Qt::CaseInsensitive);
}

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

QString ThemeName(RunSettings::Theme theme)
{
    switch (theme) {
    case RunSettings::Theme::Light:
        return QStringLiteral("light");
    case RunSettings::Theme::Dark:
        return QStringLiteral("dark");
    default:
        return QStringLiteral("system");
    }
}

// The overlay's own process speaks the language and takes the style this run was told.
QStringList RunChoices()
{
    const RunSettings& run = RunSettings::Current();
    QStringList arguments { QStringLiteral("--theme"), ThemeName(run.theme) };
    if (run.languageAsked && !run.languages.empty())
        arguments << QStringLiteral("--lang") << QString::fromStdString(run.languages.front());
    return arguments;
}

}

bool XwaylandOverlay::Preferred()
{
    return Set("WAYLAND_DISPLAY") && Set("DISPLAY") && !Set(kPlatformVariable) && GnomeOrKde();
}

void XwaylandOverlay::UseX11() { qputenv(kPlatformVariable, "xcb"); }

bool XwaylandOverlay::StartOwnProcess(const std::string& registryFile)
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    QStringList arguments = QStringList { QStringLiteral("--overlay") } + RunChoices();
    if (!registryFile.empty())
        arguments << QStringLiteral("--registry") << QString::fromStdString(registryFile);
    process.setArguments(arguments);
    // This is a copy of the environment: only the new process gets the xcb setting, and this one
    // keeps its own platform.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kPlatformVariable), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    // Detached, the new process outlives this object and can outlive the program; true means only
    // that it started.
    return process.startDetached();
}
