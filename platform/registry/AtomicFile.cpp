#include "platform/registry/AtomicFile.h"

#include "platform/core/AppIdentity.h"
#include "platform/registry/FileCalls.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// No one names a file like this: the marker, then random letters and digits.
constexpr std::string_view kTemporaryMarker = ".~save~";
constexpr std::string_view kTemporaryLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTemporaryRandomLength = 10;
constexpr int kMaxTemporaryAttempts = 100;
static_assert(kTemporaryMarker.size() + kTemporaryRandomLength <= FileFolder::kLongestSuffix);
constexpr mode_t kCopyMode = 0600;
constexpr int kMaxCopyAttempts = 100;
// Large enough that even a big file is read in few calls.
constexpr std::size_t kReadChunk = 1 << 16;
// What a file's size may claim ahead of its reading; a larger one grows as it is read.
constexpr off_t kLargestReservation = off_t { 1 } << 30;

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
void SyncDirectory(const FileFolder& folder)
{
    if (FileCalls::SyncDirectory(folder.Descriptor()) == 0)
        return;
    std::fprintf(stderr,
        "%s: saved %s, but its folder could not be flushed to the disk (%s); "
        "the save may be lost if the system stops now\n",
        AppIdentity::Current().name.c_str(), folder.FilePath().c_str(), std::strerror(errno));
}

// A write past the file-size limit then fails with EFBIG, as a full disk would, instead of the
// signal ending the program. A handler that someone set is left alone.
void IgnoreFileSizeSignal()
{
    struct sigaction current { };
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        ::signal(SIGXFSZ, SIG_IGN);
}

bool IsTemporaryName(const FileFolder& folder, std::string_view name)
{
    const std::string prefix = folder.NameBeside(kTemporaryMarker);
    if (!name.starts_with(prefix) || name.size() != prefix.size() + kTemporaryRandomLength)
        return false;
    return std::ranges::all_of(
        name.substr(prefix.size()), [](char c) { return kTemporaryLetters.find(c) != std::string_view::npos; });
}

std::string NewTemporaryName(const FileFolder& folder)
{
    static std::mt19937_64 s_random { std::random_device()() };
    std::uniform_int_distribution<std::size_t> letter(0, kTemporaryLetters.size() - 1);
    std::string name = folder.NameBeside(kTemporaryMarker);
    for (std::size_t i = 0; i < kTemporaryRandomLength; ++i)
        name += kTemporaryLetters[letter(s_random)];
    return name;
}

// Creates a temporary file of a name that no other has; `name` receives it.
int CreateTemporary(const FileFolder& folder, std::string& name)
{
    for (int attempt = 0; attempt < kMaxTemporaryAttempts; ++attempt) {
        name = NewTemporaryName(folder);
        const int descriptor = FileCalls::CreateTemporary(folder.Descriptor(), name.c_str());
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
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
    struct stat info { };
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return ReadResult::NotRegular;
    if (info.st_size < kLargestReservation)
        text.reserve(static_cast<std::size_t>(info.st_size));
    std::string buffer(kReadChunk, '\0');
    for (;;) {
        const ssize_t count = FileCalls::Read(file.Get(), buffer.data(), buffer.size());
        if (count == 0)
            return ReadResult::Read;
        if (count > 0)
            text.append(buffer.data(), static_cast<std::size_t>(count));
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

bool MayReplace(const FileFolder& folder)
{
    return ::faccessat(folder.Descriptor(), folder.FileName().c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

bool ReplaceFileAtomically(const FileFolder& folder, std::string_view text)
{
    IgnoreFileSizeSignal();
    std::string temporary;
    FileHandle file(CreateTemporary(folder, temporary));
    if (!file.IsOpen())
        return false;
    struct stat existing { };
    if (::fstatat(folder.Descriptor(), folder.FileName().c_str(), &existing, 0) == 0)
        ::fchmod(file.Get(), existing.st_mode & 07777);
    const bool replaced = WriteAll(file.Get(), text) && FileCalls::Sync(file.Get()) == 0
        && FileCalls::Close(file.Release()) == 0
        && FileCalls::Rename(folder.Descriptor(), temporary.c_str(), folder.FileName().c_str()) == 0;
    if (!replaced) {
        ::unlinkat(folder.Descriptor(), temporary.c_str(), 0);
        return false;
    }
    SyncDirectory(folder);
    return true;
}

void RemoveStaleTemporaries(const FileFolder& folder)
{
    const int descriptor = ::fcntl(folder.Descriptor(), F_DUPFD_CLOEXEC, 0);
    DIR* listing = descriptor >= 0 ? ::fdopendir(descriptor) : nullptr;
    if (!listing) {
        if (descriptor >= 0)
            ::close(descriptor);
        return;
    }
    ::rewinddir(listing);
    while (const dirent* item = ::readdir(listing)) {
        if (IsTemporaryName(folder, item->d_name))
            ::unlinkat(folder.Descriptor(), item->d_name, 0);
    }
    ::closedir(listing);
}

std::string KeepCopy(const FileFolder& folder, std::string_view label, std::string_view text)
{
    IgnoreFileSizeSignal();
    const std::string stem = folder.NameBeside("." + std::string(label) + "-" + LocalTimestamp());
    for (int attempt = 1; attempt <= kMaxCopyAttempts; ++attempt) {
        const std::string name = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        FileHandle copy(FileCalls::CreateCopy(folder.Descriptor(), name.c_str(), kCopyMode));
        if (!copy.IsOpen() && errno == EEXIST)
            continue;
        if (!copy.IsOpen())
            return {};
        if (!WriteAll(copy.Get(), text) || FileCalls::Sync(copy.Get()) != 0 || FileCalls::Close(copy.Release()) != 0) {
            ::unlinkat(folder.Descriptor(), name.c_str(), 0);
            return {};
        }
        return folder.PathOf(name);
    }
    return {};
}
