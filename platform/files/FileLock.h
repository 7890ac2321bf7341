#pragma once

#include "platform/files/FileFolder.h"
#include "platform/files/FileResult.h"

#include <chrono>

// An exclusive lock on the lock file beside a file, OwnName("lock"), held from construction to
// destruction: never the file itself, which a save replaces, nor any file that is saved. The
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
    // Why the lock file could not be opened or locked, when that was the reason.
    const FileResult& Failure() const { return m_failure; }
    std::string LockPath() const { return PathFor(m_folder); }

    static std::string PathFor(const FileFolder& folder);
    // Whether the lock file exists or can be created, and can be opened to take the lock.
    static FileResult CanOpen(const FileFolder& folder);

private:
    void WaitForLock();

    const FileFolder& m_folder;
    int m_nDescriptor { -1 };
    bool m_bLocked { false };
    bool m_bHeldElsewhere { false };
    FileResult m_failure;
};
