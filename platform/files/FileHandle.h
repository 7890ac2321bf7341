#pragma once

#include <cerrno>
#include <utility>

#include <unistd.h>

// Closes its file descriptor when it goes, keeping errno, so that a failure's reason survives
// the clean-up on the way out.
class FileHandle {
public:
    explicit FileHandle(int descriptor = -1)
        : m_nDescriptor(descriptor)
    {
    }
    ~FileHandle() { Reset(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return m_nDescriptor >= 0; }
    int Get() const { return m_nDescriptor; }
    int Release() { return std::exchange(m_nDescriptor, -1); }
    void Reset(int descriptor = -1)
    {
        if (IsOpen()) {
            const int error = errno;
            ::close(m_nDescriptor);
            errno = error;
        }
        m_nDescriptor = descriptor;
    }

private:
    int m_nDescriptor;
};
