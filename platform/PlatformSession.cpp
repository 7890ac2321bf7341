/*
 * Owns the QApplication for as long as the session lives.
 */
#include "platform/PlatformSession.h"

#include <QApplication>

struct PlatformSession::Impl {
    std::unique_ptr<QApplication> application;
};

PlatformSession::PlatformSession(int& argc, char** argv, Display display)
    : m_pImpl(std::make_unique<Impl>())
{
    // Qt chooses its platform while QApplication is constructed, so this must come first.
    if (display == Display::Offscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    m_pImpl->application = std::make_unique<QApplication>(argc, argv);
}

PlatformSession::~PlatformSession() = default;
