#include "platform/files/AtomicFile.h"

#include "platform/core/AppIdentity.h"
#include "platform/files/FileCalls.h"
#include "platform/files/FileHandle.h"
#include "platform/files/NewFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kNewFileMode = 0600;
constexpr mode_t kCopyMode = 0600;
constexpr int kMaxCopyAttempts = 100;
// Large enough that even a big file is read in few calls.
constexpr std::size_t kReadChunk = 1 << 16;
constexpr std::size_t kWriteChunk = 1 << 20;
// What a file's size may claim ahead of its reading; a larger one grows as it is read.
constexpr off_t kLargestReservation = off_t { 1 } << 30;

bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = FileCalls::Write(descriptor, text.data(), std::min(text.size(), kWriteChunk));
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
    const std::string reason = SystemReason(errno);
    const std::string message = FillIn(Tr("Files",
                                           "saved %1, but its folder could not be flushed to the disk (%2); the save "
                                           "may be lost if the system stops now"),
        { folder.FilePath(), reason });
    std::fprintf(stderr, "%s: %s\n", AppIdentity::Current().name.c_str(), message.c_str());
}

// A write past the file-size limit then fails with EFBIG, as a full disk would, instead of the
// signal ending the program. A handler that someone set is left alone.
void IgnoreFileSizeSignal()
{
    struct sigaction current { };
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        ::signal(SIGXFSZ, SIG_IGN);
}

// The new file keeps the mode of the one it replaces.
mode_t ModeOfFile(const FileFolder& folder)
{
    struct stat existing { };
    return ::fstatat(folder.Descriptor(), folder.FileName().c_str(), &existing, 0) == 0 ? existing.st_mode
                                                                                        : kNewFileMode;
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

// A copy named `prefix`... that holds `text`; never the file itself, whose name may have that shape.
std::string CopyHolding(const FileFolder& folder, const std::string& prefix, std::string_view text)
{
    std::string kept;
    folder.ForEachName([&](const char* name) {
        if (name != folder.FileName() && std::string_view(name).starts_with(prefix) && Holds(folder, name, text))
            kept = name;
        return !kept.empty();
    });
    return kept;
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

// Names the written copy "<stem>", "<stem>-2", ...: the first that no file has.
FileResult PlaceCopy(const FileFolder& folder, NewFile& copy, const std::string& stem, std::string& kept)
{
    for (int attempt = 1; attempt <= kMaxCopyAttempts; ++attempt) {
        const std::string name = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        if (name == folder.FileName())
            continue;
        FileResult placed = copy.PlaceAs(name);
        if (placed) {
            kept = folder.PathOf(name);
            return placed;
        }
        if (placed.Error() != EEXIST)
            return placed;
    }
    errno = EEXIST;
    return copy.Failed(TR_NOOP("Files", "naming %1"));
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

FileResult PrepareDirectoryOfFile(const std::string& path)
{
    const std::string directory = DirectoryOfFile(path);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        return FileResult::FailedWith(error.value(), TR_NOOP("Files", "making its folder %1"), directory);
    if (!std::filesystem::is_directory(directory, error))
        return FileResult::FailedWith(
            error ? error.value() : ENOTDIR, TR_NOOP("Files", "making its folder %1"), directory);
    if (::access(directory.c_str(), W_OK | X_OK) != 0)
        return FileResult::Failed(TR_NOOP("Files", "writing in its folder %1"), directory);
    return {};
}

bool MayReplace(const FileFolder& folder)
{
    return ::faccessat(folder.Descriptor(), folder.FileName().c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

FileResult ReplaceFileAtomically(const FileFolder& folder, const TextSource& text)
{
    IgnoreFileSizeSignal();
    NewFile file(folder, TR_NOOP("Files", "the new file"));
    if (FileResult created = file.Create(ModeOfFile(folder)); !created)
        return created;
    if (!WriteText(file.Descriptor(), text))
        return file.Failed(TR_NOOP("Files", "writing %1"));
    if (FileResult synced = file.Sync(); !synced)
        return synced;
    if (FileResult replaced = file.Replace(); !replaced)
        return replaced;
    SyncDirectory(folder);
    return {};
}

FileResult KeepCopy(
    const FileFolder& folder, std::string_view label, const char* what, std::string_view text, std::string& kept)
{
    IgnoreFileSizeSignal();
    const std::string prefix = folder.NameBeside("." + std::string(label) + "-");
    if (const std::string same = CopyHolding(folder, prefix, text); !same.empty()) {
        kept = folder.PathOf(same);
        return {};
    }
    NewFile copy(folder, what);
    if (FileResult created = copy.Create(kCopyMode); !created)
        return created;
    if (!WriteAll(copy.Descriptor(), text))
        return copy.Failed(TR_NOOP("Files", "writing %1"));
    if (FileResult synced = copy.Sync(); !synced)
        return synced;
    return PlaceCopy(folder, copy, prefix + LocalTimestamp(), kept);
}
