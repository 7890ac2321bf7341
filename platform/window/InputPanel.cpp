#include "platform/window/InputPanel.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

constexpr auto kService = "sm.puri.OSK0";
constexpr auto kPath = "/sm/puri/OSK0";
constexpr auto kInterface = "sm.puri.OSK0";
constexpr auto kProperties = "org.freedesktop.DBus.Properties";

// The edit whose tap showed the keyboard last, until its window hides it again.
QPointer<QWidget> s_pShownFrom;

QDBusMessage Call(const char* interface, const char* method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    message.setArguments(arguments);
    // A keyboard that is not running is not started for us: the phone's shell owns it.
    message.setAutoStartService(false);
    return message;
}

void SetVisible(bool visible)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        bus.asyncCall(Call(kInterface, "SetVisible", { visible }));
}

// Shows the keyboard when the edit is tapped; the tap then goes on to the edit.
class TapWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            InputPanel::Show();
            s_pShownFrom = qobject_cast<QWidget*>(watched);
        }
        return QObject::eventFilter(watched, event);
    }
};

}

void InputPanel::Toggle()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    const QDBusPendingCall pending = bus.asyncCall(Call(kProperties, "Get", { QString(kInterface), "Visible" }));
    // The watcher has no parent, so its handler must delete it. The handler also runs when the
    // call fails, for instance with no keyboard running; then the watcher still goes and nothing
    // is toggled.
    auto* watcher = new QDBusPendingCallWatcher(pending);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (!reply.isError())
            SetVisible(!reply.value().variant().toBool());
        finished->deleteLater();
    });
}

void InputPanel::Show() { SetVisible(true); }

// The edit is the filter's parent, so the filter is deleted along with it.
void InputPanel::ShowOnTap(QWidget* edit) { edit->installEventFilter(new TapWatcher(edit)); }

void InputPanel::HideIfShownWithin(QWidget* window)
{
    if (!window || !s_pShownFrom || (window != s_pShownFrom && !window->isAncestorOf(s_pShownFrom)))
        return;
    s_pShownFrom = nullptr;
    SetVisible(false);
}
