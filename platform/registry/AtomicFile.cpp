#include "platform/registry/AtomicFile.h"

#include "platform/core/AppIdentity.h"
#include "platform/registry/FileCalls.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryUniqueLength = 6;
constexpr mode_t kCopyMode = 0600;
constexpr int kMaxCopyAttempts = 100;
constexpr std::size_t kReadChunk = 4096;

// Closes its file descriptor when it goes.
class FileHandle {
public:
    explicit FileHandle(int descriptor)
        : m_nDescriptor(descriptor)
    {
    }
    ~FileHandle()
    {
        if (IsOpen())
            ::close(m_nDescriptor);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return m_nDescriptor >= 0; }
    int Get() const { return m_nDescriptor; }
    int Release() { return std::exchange(m_nDescriptor, -1); }

private:
    int m_nDescriptor;
};

std::string DirectoryOfFile(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOfFile(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = FileCalls::Write(descriptor, text.data(), text.size());
        if (count > 0)
            text.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

// Makes a rename in the directory survive a crash of the system. When that fails the new file
// is already in place and every reader sees it, so the save stands; only the risk is reported.
void SyncDirectory(const std::string& path)
{
    if (FileCalls::SyncDirectory(DirectoryOfFile(path).c_str()) == 0)
        return;
    std::fprintf(stderr,
        "%s: saved %s, but its folder could not be flushed to the disk (%s); "
        "the save may be lost if the system stops now\n",
        AppIdentity::Current().name.c_str(), path.c_str(), std::strerror(errno));
}

bool IsRegularFile(int descriptor)
{
    struct stat info { };
    return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

std::string LocalTimestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    char text[32] = "";
    if (::localtime_r(&now, &local))
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

ReadResult ReadWholeFile(const std::string& path, std::string& text)
{
    const FileHandle file(FileCalls::OpenForReading(path.c_str()));
    if (!file.IsOpen())
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    if (!IsRegularFile(file.Get()))
        return ReadResult::NotRegular;
    char buffer[kReadChunk];
    for (;;) {
        const ssize_t count = FileCalls::Read(file.Get(), buffer, sizeof buffer);
        if (count == 0)
            return ReadResult::Read;
        if (count > 0)
            text.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return ReadResult::Failed;
    }
}

bool PrepareDirectoryOfFile(const std::string& path)
{
    const std::string directory = DirectoryOfFile(path);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    return std::filesystem::is_directory(directory, error) && ::access(directory.c_str(), W_OK | X_OK) == 0;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view text)
{
    std::string temporary = path + std::string(kTemporaryInfix) + std::string(kTemporaryUniqueLength, 'X');
    FileHandle file(FileCalls::CreateTemporary(temporary.data()));
    if (!file.IsOpen())
        return false;
    struct stat existing { };
    if (::stat(path.c_str(), &existing) == 0)
        ::fchmod(file.Get(), existing.st_mode & 07777);
    const bool replaced = WriteAll(file.Get(), text) && FileCalls::Sync(file.Get()) == 0
        && FileCalls::Close(file.Release()) == 0 && FileCalls::Rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(path);
    return true;
}

void RemoveStaleTemporaries(const std::string& path)
{
    const std::string prefix = NameOfFile(path) + std::string(kTemporaryInfix);
    DIR* listing = ::opendir(DirectoryOfFile(path).c_str());
    if (!listing)
        return;
    while (const dirent* item = ::readdir(listing)) {
        const std::string_view name = item->d_name;
        if (name.starts_with(prefix) && name.size() == prefix.size() + kTemporaryUniqueLength)
            ::unlinkat(::dirfd(listing), item->d_name, 0);
    }
    ::closedir(listing);
}

std::string KeepCopy(const std::string& path, std::string_view label, std::string_view text)
{
    const std::string stem = path + "." + std::string(label) + "-" + LocalTimestamp();
    for (int attempt = 1; attempt <= kMaxCopyAttempts; ++attempt) {
        const std::string name = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        FileHandle copy(FileCalls::CreateCopy(name.c_str(), kCopyMode));
        if (!copy.IsOpen() && errno == EEXIST)
            continue;
        if (!copy.IsOpen())
            return {};
        if (!WriteAll(copy.Get(), text) || FileCalls::Sync(copy.Get()) != 0 || FileCalls::Close(copy.Release()) != 0) {
            ::unlink(name.c_str());
            return {};
        }
        return name;
    }
    return {};
}
