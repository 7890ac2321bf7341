/*
 * Takes an exclusive flock on a lock file beside the folder's file, waiting for a limited time.
 * The constructor opens or creates that file and then polls for the lock; it ends locked, held
 * elsewhere or with a failure, so callers must check IsLocked before relying on it. The folder is
 * kept by reference and must outlive the lock.
 */
#include "platform/files/FileLock.h"

#include "platform/files/FileCalls.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#include <unistd.h>

namespace {

constexpr mode_t kLockFileMode = 0600;
constexpr std::string_view kLockSuffix = "lock";
constexpr std::chrono::milliseconds kFirstPause { 5 };
constexpr std::chrono::milliseconds kLongestPause { 100 };

std::string LockName(const FileFolder& folder) { return folder.OwnName(kLockSuffix); }

int OpenLockFile(const FileFolder& folder)
{
    return FileCalls::OpenLock(folder.Descriptor(), LockName(folder).c_str(), kLockFileMode);
}

FileResult FailedToCreate(const FileFolder& folder)
{
    // Taken before PathFor builds its strings, which may change errno.
    const int error = errno;
    return FileResult::FailedWith(error, TR_NOOP("Files", "creating the lock %1"), FileLock::PathFor(folder));
}

} // namespace

FileLock::FileLock(const FileFolder& folder)
    : m_folder(folder)
    , m_nDescriptor(OpenLockFile(folder))
{
    if (m_nDescriptor >= 0)
        WaitForLock();
    else
        m_failure = FailedToCreate(folder);
}

FileLock::~FileLock()
{
    // Closing gives up the lock. The file stays: were it removed, one process could hold the old
    // file's lock while another locks a new file of that name.
    if (m_nDescriptor >= 0)
        ::close(m_nDescriptor);
}

// Tries again with pauses that grow, so that a short wait is short and a long one costs little.
void FileLock::WaitForLock()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + kLongestWait;
    // The pauses run 5, 10, 20, 40, 80 and then 100 ms, as 160 is cut to kLongestPause.
    for (std::chrono::milliseconds pause = kFirstPause;; pause = std::min(pause * 2, kLongestPause)) {
        if (FileCalls::Lock(m_nDescriptor) == 0) {
            m_bLocked = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            const int error = errno;
            m_failure = FileResult::FailedWith(error, TR_NOOP("Files", "taking the lock %1"), LockPath());
            return;
        }
        const Clock::time_point now = Clock::now();
        // Checked after an attempt, and the last pause is cut to end at the deadline, so the lock
        // is tried once more when time is up.
        if (now >= deadline) {
            m_bHeldElsewhere = true;
            return;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
    }
}

std::string FileLock::PathFor(const FileFolder& folder) { return folder.PathOf(LockName(folder)); }

FileResult FileLock::CanOpen(const FileFolder& folder)
{
    const int descriptor = OpenLockFile(folder);
    if (descriptor < 0)
        return FailedToCreate(folder);
    ::close(descriptor);
    return {};
}
