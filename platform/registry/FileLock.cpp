#include "platform/registry/FileLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr mode_t kLockFileMode = 0600;

int OpenLockFile(const std::string& lockPath)
{
    return ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
}

} // namespace

FileLock::FileLock(const std::string& lockPath)
    : m_nDescriptor(OpenLockFile(lockPath))
{
    if (m_nDescriptor < 0)
        return;
    int result = 0;
    do
        result = ::flock(m_nDescriptor, LOCK_EX);
    while (result != 0 && errno == EINTR);
    m_bLocked = result == 0;
}

FileLock::~FileLock()
{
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
