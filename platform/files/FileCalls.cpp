/*
 * Makes the system calls for locking, writing and placing files, each behind a question to a
 * replaceable fault function. A wrapper first asks Fails about its step; when the fault names an
 * error, it returns -1 with that errno and the real call is not made, so callers meet an injected
 * failure just as a real one. Close is the exception, as it closes the descriptor even then. The
 * fault is a single variable for the whole process, set through SetFileFault.
 */
#include "platform/files/FileCalls.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr mode_t kOwnerOnly = 0600;

FileFault s_fault;

// True, with errno set, when the fault makes this operation fail.
bool Fails(FileStep step)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (!s_fault)
        return false;
    const int error = s_fault(step);
    if (error == 0)
        return false;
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
    case FileStep::OpenForReading:
        return "OpenForReading";
    case FileStep::Read:
        return "Read";
    case FileStep::CreateUnnamed:
        return "CreateUnnamed";
    case FileStep::CreateTemporary:
        return "CreateTemporary";
    case FileStep::Write:
        return "Write";
    case FileStep::Sync:
        return "Sync";
    case FileStep::Link:
        return "Link";
    case FileStep::RenameNoReplace:
        return "RenameNoReplace";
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

int OpenLock(int folder, const char* name, mode_t mode)
{
    // Without O_EXCL an existing lock file is opened as it is, so that processes using the same
    // name meet on one file.
    return Fails(FileStep::CreateLock) ? -1 : ::openat(folder, name, O_RDWR | O_CREAT | O_CLOEXEC, mode);
}

int Lock(int descriptor) { return Fails(FileStep::Lock) ? -1 : ::flock(descriptor, LOCK_EX | LOCK_NB); }

// Non-blocking, so that a FIFO or a device put in the file's place cannot hold the program.
int OpenForReading(const char* path)
{
    return Fails(FileStep::OpenForReading) ? -1 : ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

ssize_t Read(int descriptor, void* buffer, std::size_t size)
{
    return Fails(FileStep::Read) ? -1 : ::read(descriptor, buffer, size);
}

int CreateUnnamed(int folder)
{
    // O_TMPFILE takes a directory as its path, here the open folder itself. Adding O_EXCL would
    // forbid giving the file a name later with Link.
    return Fails(FileStep::CreateUnnamed) ? -1 : ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, kOwnerOnly);
}

int CreateTemporary(int folder, const char* name)
{
    return Fails(FileStep::CreateTemporary) ? -1
                                            : ::openat(folder, name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
}

ssize_t Write(int descriptor, const void* data, std::size_t size)
{
    return Fails(FileStep::Write) ? -1 : ::write(descriptor, data, size);
}

int Sync(int descriptor) { return Fails(FileStep::Sync) ? -1 : ::fsync(descriptor); }

// Through /proc, as linking by the descriptor itself (AT_EMPTY_PATH) needs a privilege.
int Link(int descriptor, int folder, const char* name)
{
    if (Fails(FileStep::Link))
        return -1;
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    // The /proc entry is a symbolic link, /proc/self/fd/7 for descriptor 7; without
    // AT_SYMLINK_FOLLOW that link would be linked instead of the open file.
    return ::linkat(AT_FDCWD, self.c_str(), folder, name, AT_SYMLINK_FOLLOW);
}

// A file system that cannot rename without replacing (EINVAL) can still link and unlink.
int RenameNoReplace(int folder, const char* from, const char* to)
{
    if (Fails(FileStep::RenameNoReplace))
        return -1;
    const int renamed = ::renameat2(folder, from, folder, to, RENAME_NOREPLACE);
    if (renamed == 0 || errno != EINVAL)
        return renamed;
    // linkat also refuses a taken name with EEXIST, so nothing is replaced on this way either. The
    // old name goes only after the new one exists, so the file is not without a name in between.
    if (::linkat(folder, from, folder, to, 0) != 0)
        return -1;
    ::unlinkat(folder, from, 0);
    return 0;
}

int Close(int descriptor)
{
    if (!Fails(FileStep::Close))
        return ::close(descriptor);
    // The descriptor is gone either way, as after a real failing close.
    const int error = errno;
    ::close(descriptor);
    // The real close may have changed errno; the caller must see the fault's.
    errno = error;
    return -1;
}

int Rename(int folder, const char* from, const char* to)
{
    return Fails(FileStep::Rename) ? -1 : ::renameat(folder, from, folder, to);
}

int SyncDirectory(int folder) { return Fails(FileStep::SyncDirectory) ? -1 : ::fsync(folder); }

} // namespace FileCalls
