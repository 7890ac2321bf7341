/*
 * Asks the session's services not to go idle while a reason is held and a window is shown, and
 * withdraws that when either ends. Hold and Release change the wanted reason; State::Update, also
 * run by an application-wide event filter on window events, compares it with the windows and asks
 * or lets go. A service answers later with a cookie, which is needed to release it, so State
 * tracks for each one whether a call is pending or a cookie is held.
 */
#include "platform/session/KeepAwake.h"

#include "platform/core/AppIdentity.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>

namespace {

// One service that inhibits the idle state: how it is asked and how it is let go.
struct Inhibitor {
    const char* service;
    const char* path;
    const char* interface;
    const char* release;
    // GNOME's call also takes a window and flags.
    bool gnome;
};

// The position here is also the index into State's cookies and asking arrays, which take their
// size from it.
constexpr std::array kInhibitors {
    Inhibitor { "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
        "UnInhibit", false },
    Inhibitor {
        "org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "Uninhibit", true },
};
// GNOME's flag for "do not go idle".
constexpr uint kIdleFlag = 8;
// At the end the answer is awaited, so that the call leaves before the connection closes.
constexpr int kLastCallMilliseconds = 500;

QDBusMessage Call(const Inhibitor& inhibitor, const char* method, const QVariantList& arguments)
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(inhibitor.service, inhibitor.path, inhibitor.interface, method);
    message.setArguments(arguments);
    message.setAutoStartService(false);
    return message;
}

QVariantList InhibitArguments(const Inhibitor& inhibitor, const QString& reason)
{
    const QString appId = QString::fromStdString(AppIdentity::Current().desktopFileId);
    if (!inhibitor.gnome)
        return { appId, reason };
    // D-Bus matches arguments by type, so the zero and the flag must both be unsigned; the zero
    // stands for no window.
    return { appId, uint(0), reason, kIdleFlag };
}

// What is asked and what the services granted: a cookie each, or a call still on its way.
class State : public QObject {
public:
    std::optional<QString> wanted;
    std::array<std::optional<uint>, kInhibitors.size()> cookies;
    std::array<bool, kInhibitors.size()> asking {};
    bool inhibiting { false };

    // The first call needs a living QApplication, since Create hooks into it; Hold and Release
    // check qApp beforehand.
    static State& Get()
    {
        static State* state = Create();
        return *state;
    }

    // Inhibits while asked and a window is shown, and lets go otherwise.
    void Update()
    {
        const bool should = wanted && AnyWindowShown();
        if (should == inhibiting)
            return;
        // Set before the loop, because the reply handler reads it to decide whether a cookie is
        // kept or released.
        inhibiting = should;
        for (std::size_t index = 0; index < kInhibitors.size(); ++index) {
            if (should)
                Ask(index);
            else
                LetGo(index, QDBus::NoBlock);
        }
    }

    void LetGoAll(QDBus::CallMode mode)
    {
        inhibiting = false;
        for (std::size_t index = 0; index < kInhibitors.size(); ++index)
            LetGo(index, mode);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        // Child widgets get Show and Hide too, but only top-level windows can change the answer.
        if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange)
            && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            Update();
        return false;
    }

private:
    static State* Create()
    {
        auto* state = new State;
        qApp->installEventFilter(state);
        // Waits up to 500 ms for each cookie held, so about a second at most for the two services.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [state] { state->LetGoAll(QDBus::Block); });
        return state;
    }

    static bool AnyWindowShown()
    {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !window->isMinimized())
                return true;
        }
        return false;
    }

    void Ask(std::size_t index)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Hold, Release and Hold again before the first reply send one call: the pending one bars
        // a second, and its cookie is kept because inhibiting is true again when it arrives.
        if (!bus.isConnected() || asking[index] || cookies[index])
            return;
        const Inhibitor& inhibitor = kInhibitors[index];
        asking[index] = true;
        auto* watcher = new QDBusPendingCallWatcher(
            bus.asyncCall(Call(inhibitor, "Inhibit", InhibitArguments(inhibitor, *wanted))), this);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this, index](QDBusPendingCallWatcher* done) {
            const QDBusPendingReply<uint> reply = *done;
            asking[index] = false;
            if (!reply.isError())
                cookies[index] = reply.value();
            // Let go at once of what came back after the program stopped asking.
            if (!inhibiting)
                LetGo(index, QDBus::NoBlock);
            done->deleteLater();
        });
    }

    void LetGo(std::size_t index, QDBus::CallMode mode)
    {
        // The cookie is cleared even if no call can follow, so it is not released twice. While a
        // request is pending there is none yet, and the reply handler does the releasing.
        const std::optional<uint> cookie = std::exchange(cookies[index], std::nullopt);
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!cookie || !bus.isConnected())
            return;
        const QDBusMessage message = Call(kInhibitors[index], kInhibitors[index].release, { *cookie });
        if (mode == QDBus::Block)
            bus.call(message, QDBus::Block, kLastCallMilliseconds);
        else
            bus.asyncCall(message);
    }
};

}

void KeepAwake::Hold(const std::string& reason)
{
    if (!qApp)
        return;
    State& state = State::Get();
    // While already inhibiting, a new reason is stored but not sent; it goes out with the next
    // ask.
    state.wanted = QString::fromStdString(reason);
    state.Update();
}

void KeepAwake::Release()
{
    if (!qApp)
        return;
    State& state = State::Get();
    state.wanted.reset();
    state.Update();
}
