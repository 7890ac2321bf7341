#include "platform/session/Haptics.h"

#include "platform/core/AppIdentity.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

namespace {

constexpr auto kService = "org.sigxcpu.Feedback";
constexpr auto kPath = "/org/sigxcpu/Feedback";
constexpr auto kInterface = "org.sigxcpu.Feedback";
// The theme's default length for the event.
constexpr int kDefaultTimeout = -1;

void Trigger(const char* event)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, "TriggerFeedback");
    message.setArguments({ QString::fromStdString(AppIdentity::Current().desktopFileId), QString(event), QVariantMap(),
        kDefaultTimeout });
    // A shell without the service is not given one for us.
    message.setAutoStartService(false);
    bus.asyncCall(message);
}

}

void Haptics::Press() { Trigger("button-pressed"); }
