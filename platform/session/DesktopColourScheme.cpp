#include "platform/session/DesktopColourScheme.h"

#include "platform/session/PortalListener.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusVariant>

#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
// A portal that runs answers at once; the start waits no longer than this for one that hangs.
constexpr int kAnswerMilliseconds = 500;

// The value inside however many variants wrap it: Read wraps it twice, ReadOne and the signal once.
QVariant Unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

std::optional<DesktopColourScheme::Preference> PreferenceIn(const QVariant& wrapped)
{
    bool isNumber = false;
    const unsigned value = Unwrapped(wrapped).toUInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return DesktopColourScheme::FromValue(value);
}

std::optional<DesktopColourScheme::Preference> Ask(const QDBusConnection& bus, const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call.setArguments({ kNamespace, kKey });
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kAnswerMilliseconds);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return PreferenceIn(reply.arguments().constFirst());
}

}

namespace DesktopColourScheme {

Preference FromValue(unsigned value)
{
    switch (value) {
    case 1:
        return Preference::Dark;
    case 2:
        return Preference::Light;
    default:
        return Preference::None;
    }
}

std::optional<Preference> Read(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return std::nullopt;
    if (const auto preference = Ask(bus, QStringLiteral("ReadOne")))
        return preference;
    return Ask(bus, QStringLiteral("Read"));
}

void Follow(std::function<void(Preference)> changed, const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return;
    // Lives as long as the application: the connection calls it by its slot.
    auto* listener = new PortalListener(
        [changed = std::move(changed)](const QString& settingNamespace, const QString& key, const QVariant& value) {
            if (settingNamespace != kNamespace || key != kKey)
                return;
            if (const auto preference = PreferenceIn(value))
                changed(*preference);
        },
        QCoreApplication::instance());
    // Qt's D-Bus finds the slot's parameter types by name, which only a registered type has.
    qRegisterMetaType<QDBusVariant>();
    QDBusConnection(bus).connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), listener,
        SLOT(OnSettingChanged(QString, QString, QDBusVariant)));
}

}
