#include "platform/window/XwaylandOverlay.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace {

bool Set(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

bool GnomeOrKde()
{
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    return desktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive)
        || desktop.contains(QLatin1String("KDE"), Qt::CaseInsensitive);
}

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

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
    QStringList arguments { QStringLiteral("--overlay") };
    if (!registryFile.empty())
        arguments << QStringLiteral("--registry") << QString::fromStdString(registryFile);
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kPlatformVariable), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    return process.startDetached();
}
