/*
 * Builds a new file out of readers' sight and puts it in place in one step. The caller runs
 * Create, writes through Descriptor(), calls Sync, and ends with Replace or PlaceAs; neither of
 * these flushes the data itself. Two ways lead there: an unnamed file that is linked to a name at
 * the end, or a file under a random temporary name that is renamed. m_strTemporary holds a name
 * only while the destructor would have to remove it. The folder is kept by reference and must
 * outlive the object.
 */
#include "platform/files/NewFile.h"

#include "platform/files/FileCalls.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kTemporaryLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTemporaryRandomLength = 10;
constexpr int kMaxTemporaryAttempts = 100;
// The marker's 3 characters and the 10 random ones make 13 of the 32 that a suffix may have.
static_assert(FileFolder::kOwnMarker.size() + kTemporaryRandomLength <= FileFolder::kLongestSuffix);

// An unnamed file is named at the end through /proc; without it, a temporary name is used.
bool CanBeUnnamed()
{
    static const bool s_bProc = ::access("/proc/self/fd", X_OK) == 0;
    return s_bProc;
}

// The errors by which the kernel or the file system says it makes no unnamed files.
bool MakesNoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

std::string NewTemporaryName(const FileFolder& folder)
{
    static std::mt19937_64 s_random { std::random_device()() };
    std::uniform_int_distribution<std::size_t> letter(0, kTemporaryLetters.size() - 1);
    std::string name = folder.OwnName("");
    for (std::size_t i = 0; i < kTemporaryRandomLength; ++i)
        name += kTemporaryLetters[letter(s_random)];
    return name;
}

bool HasTemporaryName(const FileFolder& folder, std::string_view name)
{
    // For registry.reg the prefix is "registry.reg.~~" with 15 characters, so only names of 25 can
    // match; the lock, registry.reg.~~lock, has 19 and is left alone.
    const std::string prefix = folder.OwnName("");
    if (!name.starts_with(prefix) || name.size() != prefix.size() + kTemporaryRandomLength)
        return false;
    return std::ranges::all_of(
        name.substr(prefix.size()), [](char c) { return kTemporaryLetters.find(c) != std::string_view::npos; });
}

// A file of that name that another program made, or linked to keep, is not one to remove.
bool IsAbandonedTemporary(const FileFolder& folder, const char* name)
{
    struct stat info { };
    return HasTemporaryName(folder, name) && ::fstatat(folder.Descriptor(), name, &info, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == ::geteuid();
}

} // namespace

NewFile::NewFile(const FileFolder& folder, const char* what)
    : m_folder(folder)
    , m_pszWhat(what)
{
}

NewFile::~NewFile()
{
    // An unnamed file needs no removal, as it disappears when m_file closes its descriptor.
    if (!m_strTemporary.empty())
        ::unlinkat(m_folder.Descriptor(), m_strTemporary.c_str(), 0);
}

FileResult NewFile::Failed(const char* step) const
{
    const int error = errno;
    return FileResult::FailedWith(error, step, Tr("Files", m_pszWhat));
}

// Falls back to a temporary name only where unnamed files are not supported; another error, a full
// disk say, is returned at once. The mode is set with fchmod, which the umask does not reduce, and
// the mask drops file-type bits, so a st_mode of 0100644 gives 0644.
FileResult NewFile::Create(mode_t mode)
{
    if (CanBeUnnamed()) {
        m_file.Reset(FileCalls::CreateUnnamed(m_folder.Descriptor()));
        if (!m_file.IsOpen() && !MakesNoUnnamedFiles(errno))
            return Failed(TR_NOOP("Files", "creating %1"));
        m_bUnnamed = m_file.IsOpen();
    }
    if (!m_file.IsOpen()) {
        if (FileResult created = CreateNamed(); !created)
            return created;
    }
    ::fchmod(m_file.Get(), mode & 07777);
    return {};
}

FileResult NewFile::CreateNamed()
{
    for (int attempt = 0; attempt < kMaxTemporaryAttempts; ++attempt) {
        std::string name = NewTemporaryName(m_folder);
        m_file.Reset(FileCalls::CreateTemporary(m_folder.Descriptor(), name.c_str()));
        if (m_file.IsOpen()) {
            m_strTemporary = std::move(name);
            return {};
        }
        if (errno != EEXIST)
            break;
    }
    return Failed(TR_NOOP("Files", "creating %1"));
}

FileResult NewFile::Sync()
{
    return FileCalls::Sync(m_file.Get()) == 0 ? FileResult() : Failed(TR_NOOP("Files", "flushing %1 to the disk"));
}

// A link cannot replace an existing file but a rename can, so an unnamed file first gets a
// temporary name for Replace to rename.
FileResult NewFile::TakeTemporaryName()
{
    for (int attempt = 0; attempt < kMaxTemporaryAttempts; ++attempt) {
        std::string name = NewTemporaryName(m_folder);
        if (FileCalls::Link(m_file.Get(), m_folder.Descriptor(), name.c_str()) == 0) {
            m_strTemporary = std::move(name);
            return {};
        }
        if (errno != EEXIST)
            break;
    }
    return Failed(TR_NOOP("Files", "naming %1"));
}

FileResult NewFile::Close()
{
    // The handle lets go of the descriptor first: even a failing close frees the number, and
    // closing it again could hit another file that has since received it.
    return FileCalls::Close(m_file.Release()) == 0 ? FileResult() : Failed(TR_NOOP("Files", "closing %1"));
}

FileResult NewFile::Replace()
{
    if (m_bUnnamed && m_strTemporary.empty()) {
        if (FileResult named = TakeTemporaryName(); !named)
            return named;
    }
    // Closed before the rename, so that an error reported only by close still leaves the old file
    // in place.
    if (FileResult closed = Close(); !closed)
        return closed;
    const int folder = m_folder.Descriptor();
    if (FileCalls::Rename(folder, m_strTemporary.c_str(), m_folder.FileName().c_str()) != 0)
        return Failed(TR_NOOP("Files", "putting %1 in place"));
    // The rename used up this name, so the destructor must no longer remove it.
    m_strTemporary.clear();
    return {};
}

FileResult NewFile::PlaceAs(const std::string& name)
{
    const int folder = m_folder.Descriptor();
    const int placed = m_bUnnamed ? FileCalls::Link(m_file.Get(), folder, name.c_str())
                                  : FileCalls::RenameNoReplace(folder, m_strTemporary.c_str(), name.c_str());
    // The file stays open and keeps its temporary name, if any, so that PlaceAs can be called
    // again with another name.
    if (placed != 0)
        return Failed(TR_NOOP("Files", "naming %1"));
    m_strTemporary.clear();
    // The close comes last here, as linking an unnamed file needs its open descriptor.
    return Close();
}

void NewFile::RemoveAbandoned(const FileFolder& folder)
{
    folder.ForEachName([&folder](const char* name) {
        if (IsAbandonedTemporary(folder, name))
            ::unlinkat(folder.Descriptor(), name, 0);
        return false;
    });
}
