#pragma once

#include <cstddef>
#include <functional>

#include <sys/types.h>

// Every file operation that saving the registry makes passes through here, so that a test can
// make any one of them fail as a full disk, a failing disk or a read-only folder would.
enum class FileStep {
    CreateLock,
    Lock,
    OpenForReading,
    Read,
    CreateUnnamed,
    CreateTemporary,
    Write,
    Sync,
    Link,
    RenameNoReplace,
    Close,
    Rename,
    SyncDirectory,
};

// Asked before each operation: the errno it fails with, or 0 to let it run.
using FileFault = std::function<int(FileStep)>;

// Only tests set a fault; an empty one lets every operation run.
void SetFileFault(FileFault fault);

const char* FileStepName(FileStep step);

// The system calls of the same names, each failing with the fault's errno when one is set.
// Names are taken relative to an open folder, so that they fit wherever the file's own path does.
namespace FileCalls {
int OpenLock(int folder, const char* name, mode_t mode);
// Takes the lock without waiting: EWOULDBLOCK while another process holds it.
int Lock(int descriptor);
int OpenForReading(const char* path);
ssize_t Read(int descriptor, void* buffer, std::size_t size);
// A new file in the folder without a name (O_TMPFILE), readable and writable by its owner only;
// EOPNOTSUPP, EISDIR or EINVAL where the file system or the kernel cannot make one.
int CreateUnnamed(int folder);
// Creates a new file that must not exist yet, readable and writable by its owner only.
int CreateTemporary(int folder, const char* name);
ssize_t Write(int descriptor, const void* data, std::size_t size);
int Sync(int descriptor);
// Gives a file made by CreateUnnamed a name in the folder; EEXIST when the name is taken.
int Link(int descriptor, int folder, const char* name);
// Renames without replacing anything: EEXIST when `to` is taken.
int RenameNoReplace(int folder, const char* from, const char* to);
int Close(int descriptor);
int Rename(int folder, const char* from, const char* to);
int SyncDirectory(int folder);
} // namespace FileCalls
