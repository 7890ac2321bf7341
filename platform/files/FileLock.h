#pragma once

#include "platform/files/FileFolder.h"

#include <chrono>

// An exclusive lock on the lock file beside a file, held from construction to destruction. The
// lock is advisory, taken with flock; the system releases it when its process ends in any way.
// Another process may hold it for ever (stopped in the middle of its work, say), so the wait
// for it is bounded.
class FileLock {
public:
    static constexpr std::chrono::milliseconds kLongestWait { 3000 };

    explicit FileLock(const FileFolder& folder);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool IsLocked() const { return m_bLocked; }
    // Whether the lock was not taken because another process held it all the while.
    bool IsHeldElsewhere() const { return m_bHeldElsewhere; }
    std::string LockPath() const;

    // Whether the lock file exists or can be created, and can be opened to take the lock.
    static bool CanOpen(const FileFolder& folder);

private:
    void WaitForLock();

    const FileFolder& m_folder;
    int m_nDescriptor { -1 };
    bool m_bLocked { false };
    bool m_bHeldElsewhere { false };
};
