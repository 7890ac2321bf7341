#include "platform/registry/AtomicFile.h"

#include "platform/core/AppIdentity.h"
#include "platform/registry/FileCalls.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <new>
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
constexpr std::size_t kWriteChunk = 1 << 20;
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

// Gathers the pieces into large writes: a small file is written in one.
bool WriteText(int descriptor, const TextSource& text)
{
    std::string buffer;
    buffer.reserve(kWriteChunk);
    const bool produced = text([&](std::string_view piece) {
        if (buffer.size() + piece.size() > kWriteChunk) {
            if (!WriteAll(descriptor, buffer))
                return false;
            buffer.clear();
        }
        if (piece.size() >= kWriteChunk)
            return WriteAll(descriptor, piece);
        buffer += piece;
        return true;
    });
    return produced && WriteAll(descriptor, buffer);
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

// The file itself never is one, even where its own name has the shape: a long name is cut
// before the suffix, so the file may be called exactly as one of its temporaries would be.
bool IsTemporaryName(const FileFolder& folder, std::string_view name)
{
    if (name == folder.FileName())
        return false;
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

// Calls `visit` with the name of each file in the folder until it returns true.
void ForEachName(const FileFolder& folder, const std::function<bool(const char*)>& visit)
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
        if (visit(item->d_name))
            break;
    }
    ::closedir(listing);
}

// Whether the folder's regular file `name` holds exactly `text`, read a piece at a time.
bool Holds(const FileFolder& folder, const char* name, std::string_view text)
{
    const FileHandle file(::openat(folder.Descriptor(), name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat info { };
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)
        || static_cast<std::uint64_t>(info.st_size) != text.size())
        return false;
    std::string buffer(kReadChunk, '\0');
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count == 0 && text.empty();
        const auto length = static_cast<std::size_t>(count);
        if (length > text.size() || text.substr(0, length) != std::string_view(buffer.data(), length))
            return false;
        text.remove_prefix(length);
    }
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

bool ReplaceFileAtomically(const FileFolder& folder, const TextSource& text)
{
    IgnoreFileSizeSignal();
    std::string temporary;
    FileHandle file(CreateTemporary(folder, temporary));
    if (!file.IsOpen())
        return false;
    struct stat existing { };
    if (::fstatat(folder.Descriptor(), folder.FileName().c_str(), &existing, 0) == 0)
        ::fchmod(file.Get(), existing.st_mode & 07777);
    bool replaced = false;
    try {
        replaced = WriteText(file.Get(), text) && FileCalls::Sync(file.Get()) == 0
            && FileCalls::Close(file.Release()) == 0
            && FileCalls::Rename(folder.Descriptor(), temporary.c_str(), folder.FileName().c_str()) == 0;
    } catch (const std::bad_alloc&) {
        ::unlinkat(folder.Descriptor(), temporary.c_str(), 0);
        throw;
    }
    if (!replaced) {
        ::unlinkat(folder.Descriptor(), temporary.c_str(), 0);
        return false;
    }
    SyncDirectory(folder);
    return true;
}

void RemoveStaleTemporaries(const FileFolder& folder)
{
    ForEachName(folder, [&folder](const char* name) {
        if (IsTemporaryName(folder, name))
            ::unlinkat(folder.Descriptor(), name, 0);
        return false;
    });
}

std::string KeepCopy(const FileFolder& folder, std::string_view label, std::string_view text)
{
    IgnoreFileSizeSignal();
    const std::string prefix = folder.NameBeside("." + std::string(label) + "-");
    std::string kept;
    ForEachName(folder, [&](const char* name) {
        if (std::string_view(name).starts_with(prefix) && Holds(folder, name, text))
            kept = name;
        return !kept.empty();
    });
    if (!kept.empty())
        return folder.PathOf(kept);
    const std::string stem = prefix + LocalTimestamp();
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
