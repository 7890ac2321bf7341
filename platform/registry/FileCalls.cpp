/*
 * Wraps the system calls used for saving, so that each first asks one shared fault function
 * whether to fail. Fails turns the answer into errno, and the wrapper then returns -1 as the real
 * call would, so callers need a single error path. With no fault set, the calls go straight to the
 * system.
 */
#include "platform/registry/FileCalls.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Shared by the whole process and not guarded by a lock, so set it while no other thread is in
// these calls.
FileFault s_fault;

// True, with errno set, when the fault makes this operation fail.
bool Fails(FileStep step)
{
    if (!s_fault)
        return false;
    const int error = s_fault(step);
    if (error == 0)
        return false;
    // Set last, so that nothing the fault function did can overwrite the errno the caller reads.
    errno = error;
    return true;
}

} // namespace

void SetFileFault(FileFault fault) { s_fault = std::move(fault); }

const char* FileStepName(FileStep step)
{
    switch (step) {
    case FileStep::CreateLock:
        return "CreateLock";
    case FileStep::Lock:
        return "Lock";
    case FileStep::Read:
        return "Read";
    case FileStep::CreateTemporary:
        return "CreateTemporary";
    case FileStep::CreateCopy:
        return "CreateCopy";
    case FileStep::Write:
        return "Write";
    case FileStep::Sync:
        return "Sync";
    case FileStep::Close:
        return "Close";
    case FileStep::Rename:
        return "Rename";
    case FileStep::SyncDirectory:
        return "SyncDirectory";
    }
    return "Unknown";
}

namespace FileCalls {

int OpenLock(const char* path, mode_t mode)
{
    return Fails(FileStep::CreateLock) ? -1 : ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, mode);
}

// Waits until no other open file holds the lock; a signal can end the wait with EINTR.
int Lock(int descriptor) { return Fails(FileStep::Lock) ? -1 : ::flock(descriptor, LOCK_EX); }

// Non-blocking, so that a FIFO or a device put in the file's place cannot hold the program.
int OpenForReading(const char* path)
{
    return Fails(FileStep::Read) ? -1 : ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

ssize_t Read(int descriptor, void* buffer, std::size_t size)
{
    return Fails(FileStep::Read) ? -1 : ::read(descriptor, buffer, size);
}

// The pattern must end in XXXXXX and be writable, since mkostemp puts the chosen name into it.
int CreateTemporary(char* pattern) { return Fails(FileStep::CreateTemporary) ? -1 : ::mkostemp(pattern, O_CLOEXEC); }

int CreateCopy(const char* path, mode_t mode)
{
    // O_EXCL makes an existing name fail with EEXIST, so an older copy is not overwritten.
    return Fails(FileStep::CreateCopy) ? -1 : ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

ssize_t Write(int descriptor, const void* data, std::size_t size)
{
    return Fails(FileStep::Write) ? -1 : ::write(descriptor, data, size);
}

int Sync(int descriptor) { return Fails(FileStep::Sync) ? -1 : ::fsync(descriptor); }

int Close(int descriptor)
{
    if (!Fails(FileStep::Close))
        return ::close(descriptor);
    // The descriptor is gone either way, as after a real failing close.
    const int error = errno;
    ::close(descriptor);
    // The real close may have changed errno, so the fault's value is put back.
    errno = error;
    return -1;
}

int Rename(const char* from, const char* to) { return Fails(FileStep::Rename) ? -1 : ::rename(from, to); }

int SyncDirectory(const char* path)
{
    if (Fails(FileStep::SyncDirectory))
        return -1;
    const int descriptor = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    const int result = ::fsync(descriptor);
    // Keeps the error of fsync, which the close below could replace.
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return result;
}

} // namespace FileCalls
