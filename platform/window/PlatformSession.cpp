#include "platform/window/PlatformSession.h"

#include "platform/window/HotKeys.h"
#include "platform/window/Keyboard.h"

#include <QApplication>
#include <QDir>
#include <QPixmapCache>

#include <clocale>

#include <unistd.h>

struct PlatformSession::Impl {
    Keyboard keyboard;
    std::unique_ptr<QApplication> application;
};

namespace {

PlatformSession* s_pCurrent = nullptr;

// Qt wants a private runtime directory and complains on every start without one, as in
// a bare container or a CI job; give it the one the desktop would.
void EnsureRuntimeDirectory()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString path = QDir::tempPath() + QStringLiteral("/runtime-%1").arg(::getuid());
    if (QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", path.toLocal8Bit());
}

}

PlatformSession::PlatformSession(int& argc, char** argv, Display display)
    : m_pImpl(std::make_unique<Impl>())
{
    EnsureRuntimeDirectory();
    if (display == Display::Offscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    m_pImpl->application = std::make_unique<QApplication>(argc, argv);
    // Qt sets the C library's locale from the environment; the measurements' numbers keep
    // their point in every language, as the texts around them expect.
    std::setlocale(LC_NUMERIC, "C");
    // The widget styles key the control pictures they keep by each widget's palette, which
    // every new dialog has afresh, and Qt never drops a key once its picture is evicted: a
    // cache would grow with every dialog opened. The few controls are quick to draw again.
    QPixmapCache::setCacheLimit(0);
    s_pCurrent = this;
}

PlatformSession::~PlatformSession()
{
    m_pImpl->application.reset();
    s_pCurrent = nullptr;
}

PlatformSession& PlatformSession::Current() { return *s_pCurrent; }

Keyboard& PlatformSession::SessionKeyboard() { return m_pImpl->keyboard; }

// The hotkeys are the session keyboard's.
BOOL RegisterHotKey(KeyReceiver* window, int id, UINT modifiers, UINT virtualKey)
{
    return PlatformSession::Current().SessionKeyboard().RegisterHotKey(window, id, modifiers, virtualKey);
}

BOOL UnregisterHotKey(KeyReceiver* window, int id)
{
    return PlatformSession::Current().SessionKeyboard().UnregisterHotKey(window, id);
}
