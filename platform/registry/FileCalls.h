#pragma once

#include <cstddef>
#include <functional>

#include <sys/types.h>

// Every file operation that saving the registry makes passes through here, so that a test can
// make any one of them fail as a full disk, a failing disk or a read-only folder would.
enum class FileStep {
    CreateLock,
    Lock,
    Read,
    CreateTemporary,
    CreateCopy,
    Write,
    Sync,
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
namespace FileCalls {
int OpenLock(const char* path, mode_t mode);
int Lock(int descriptor);
int OpenForReading(const char* path);
ssize_t Read(int descriptor, void* buffer, std::size_t size);
int CreateTemporary(char* pattern);
int CreateCopy(const char* path, mode_t mode);
ssize_t Write(int descriptor, const void* data, std::size_t size);
int Sync(int descriptor);
int Close(int descriptor);
int Rename(const char* from, const char* to);
int SyncDirectory(const char* path);
} // namespace FileCalls
