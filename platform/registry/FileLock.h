#pragma once

#include <string>

// An exclusive lock on a lock file, held from construction to destruction. The lock is
// advisory, taken with flock; the system releases it when its process ends in any way.
class FileLock {
public:
    explicit FileLock(const std::string& lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool IsLocked() const { return m_bLocked; }

    // Whether the lock file exists or can be created, and can be opened to take the lock.
    static bool CanOpen(const std::string& lockPath);

private:
    int m_nDescriptor { -1 };
    bool m_bLocked { false };
};
