#include "platform/window/WindowIdentity.h"

#include "platform/core/AppIdentity.h"
#include "platform/gdi/ImageFormat.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace {

// Qt's X11 plugin takes the instance name of WM_CLASS from here, and the class from the
// application's name; a name the user set stays.
constexpr auto kInstanceNameVariable = "RESOURCE_NAME";

}

void ApplyWindowIdentity(const AppIdentity& identity)
{
    const QString id = QString::fromStdString(identity.desktopFileId);
    QGuiApplication::setDesktopFileName(id);
    QCoreApplication::setApplicationName(id);
    if (!qEnvironmentVariableIsSet(kInstanceNameVariable))
        qputenv(kInstanceNameVariable, id.toLocal8Bit());
}

void ApplyWindowIcon(const AppIdentity& identity)
{
    const QString id = QString::fromStdString(identity.desktopFileId);
    const QIcon builtIn(QPixmap::fromImage(ReadBuiltInPng(QStringLiteral(":/icons/%1.png").arg(identity.iconId))));
    QApplication::setWindowIcon(QIcon::fromTheme(id, builtIn));
}
