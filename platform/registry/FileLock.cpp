/*
 * Holds an exclusive flock on a lock file from construction to destruction; a failure leaves
 * m_bLocked unset instead of throwing.
 */
#include "platform/registry/FileLock.h"

#include "platform/registry/FileCalls.h"

#include <cerrno>

#include <unistd.h>

namespace {

constexpr mode_t kLockFileMode = 0600;

int OpenLockFile(const std::string& lockPath) { return FileCalls::OpenLock(lockPath.c_str(), kLockFileMode); }

} // namespace

FileLock::FileLock(const std::string& lockPath)
    : m_nDescriptor(OpenLockFile(lockPath))
{
    if (m_nDescriptor < 0)
        return;
    int result = 0;
    // A signal may interrupt the wait, which is no failure, so it starts again.
    do
        result = FileCalls::Lock(m_nDescriptor);
    while (result != 0 && errno == EINTR);
    m_bLocked = result == 0;
}

FileLock::~FileLock()
{
    // Closing the descriptor also gives up the lock.
    if (m_nDescriptor >= 0)
        ::close(m_nDescriptor);
}

bool FileLock::CanOpen(const std::string& lockPath)
{
    const int descriptor = OpenLockFile(lockPath);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}
