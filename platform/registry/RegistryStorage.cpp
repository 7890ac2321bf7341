/*
 * Reads the registry file into a RegistryFile, and rewrites it under a lock. Update finds the real
 * target, prepares and opens its folder, takes the lock and leaves UpdateLocked to read, change
 * and replace the file. CanWrite goes through the same first steps but neither reads nor replaces
 * it, and Load reads without taking the lock. A failed save is explained through RegistryMessages
 * where it is found, so the caller gets only false.
 */
#include "platform/registry/RegistryStorage.h"

#include "platform/files/FileLock.h"
#include "platform/files/FileTarget.h"
#include "platform/files/NewFile.h"
#include "platform/registry/RegistryMessages.h"

#include <new>
#include <utility>

namespace {

constexpr std::string_view kDamagedCopyLabel = "bad";
constexpr const char* kDamagedCopy = TR_NOOP("Files", "the copy of the damaged file");

// Without a slash the search gives npos, which wraps to 0 when 1 is added, so the whole path is
// the name.
std::string_view NameOf(const std::string& path) { return std::string_view(path).substr(path.find_last_of('/') + 1); }

// The file that a read or a save of `path` really uses; empty, after a warning, when it must
// never be opened or replaced.
std::string UsableTarget(const std::string& path)
{
    const FileTarget target = ResolveFileTarget(path);
    if (target.kind == FileTarget::Kind::NotRegular) {
        RegistryMessages::NotRegular(path);
        return {};
    }
    // The resolved name is tested, not the given one, so a link that leads to such a file is
    // refused too.
    if (FileFolder::IsOwnName(NameOf(target.path))) {
        RegistryMessages::OwnName(path);
        return {};
    }
    return target.path;
}

// Says why, and gives the save's result.
bool SaveFailed(const std::string& path, const FileResult& failure)
{
    RegistryMessages::SaveFailed(path, failure);
    return false;
}

FileResult OpenedFolder(const FileFolder& folder)
{
    if (folder.IsOpen())
        return {};
    return FileResult::FailedWith(
        folder.OpenError(), TR_NOOP("Files", "opening its folder %1"), DirectoryOfFile(folder.FilePath()));
}

bool TookLock(const FileLock& lock, const FileFolder& folder)
{
    if (lock.IsLocked())
        return true;
    if (lock.IsHeldElsewhere())
        RegistryMessages::LockHeld(lock.LockPath(), folder.FilePath());
    else
        SaveFailed(folder.FilePath(), lock.Failure());
    return false;
}

// A file that its owner made read-only is not to be changed, even where the folder would allow it.
bool MayReplaceSaying(const FileFolder& folder)
{
    if (MayReplace(folder))
        return true;
    RegistryMessages::ReadOnly(folder.FilePath());
    return false;
}

bool KeepDamagedCopy(const FileFolder& folder, std::string_view text)
{
    std::string copy;
    if (const FileResult kept = KeepCopy(folder, kDamagedCopyLabel, kDamagedCopy, text, copy); !kept)
        return SaveFailed(folder.FilePath(), kept);
    RegistryMessages::CopyKept(folder.FilePath(), copy);
    return true;
}

// To be called with the lock held: the text is read afresh here, so that what earlier holders of
// the lock saved is kept.
bool UpdateLocked(const FileFolder& folder, const std::function<void(RegistryFile&)>& change)
{
    const std::string& path = folder.FilePath();
    std::string text;
    const ReadResult read = ReadWholeFile(path, text);
    if (read == ReadResult::Failed)
        return SaveFailed(path, FileResult::Failed(TR_NOOP("Files", "reading it")));
    if (read == ReadResult::NotRegular) {
        RegistryMessages::NotRegular(path);
        return false;
    }
    // Results other than the two above go on with the text as it stands; an empty text parses as
    // an empty registry.
    RegistryFile file = RegistryFile::Parse(std::move(text));
    change(file);
    // Nothing is written in this case, so lines that could not be read stay in the file.
    if (!file.IsChanged())
        return true;
    NewFile::RemoveAbandoned(folder);
    if (!file.Problems().empty()) {
        RegistryMessages::UnreadableLines(path, file.Problems());
        // The rewrite leaves out the unreadable lines, so this copy must exist first. If it cannot
        // be made, the save ends before the file is replaced.
        if (!KeepDamagedCopy(folder, file.AsRead()))
            return false;
    }
    const FileResult replaced
        = ReplaceFileAtomically(folder, [&file](const TextSink& write) { return file.Serialise(write); });
    return replaced || SaveFailed(path, replaced);
}

} // namespace

namespace RegistryStorage {

ReadResult Load(const std::string& path, RegistryFile& file)
{
    const std::string target = UsableTarget(path);
    if (target.empty())
        return ReadResult::NotRegular;
    // The caller's `file` is assigned only after a complete parse. When memory runs out, the text
    // read so far is freed before the handler builds its message.
    try {
        std::string text;
        const ReadResult result = ReadWholeFile(target, text);
        if (result == ReadResult::NotRegular)
            RegistryMessages::NotRegular(path);
        if (result != ReadResult::Read)
            return result;
        file = RegistryFile::Parse(std::move(text));
    } catch (const std::bad_alloc&) {
        RegistryMessages::NoMemoryToRead(path);
        return ReadResult::Failed;
    }
    if (!file.Problems().empty())
        RegistryMessages::UnreadableLines(path, file.Problems());
    return ReadResult::Read;
}

// The answer holds for the moment of asking: the lock is not kept, so Update checks the target,
// folder and permission again.
bool CanWrite(const std::string& linkOrPath)
{
    const std::string path = UsableTarget(linkOrPath);
    if (path.empty())
        return false;
    if (const FileResult prepared = PrepareDirectoryOfFile(path); !prepared)
        return SaveFailed(path, prepared);
    const FileFolder folder(path);
    if (const FileResult opened = OpenedFolder(folder); !opened)
        return SaveFailed(path, opened);
    if (!MayReplaceSaying(folder))
        return false;
    const FileResult lockable = FileLock::CanOpen(folder);
    return lockable || SaveFailed(path, lockable);
}

bool Update(const std::string& linkOrPath, const std::function<void(RegistryFile&)>& change)
{
    const std::string path = UsableTarget(linkOrPath);
    if (path.empty())
        return false;
    if (const FileResult prepared = PrepareDirectoryOfFile(path); !prepared)
        return SaveFailed(path, prepared);
    const FileFolder folder(path);
    if (const FileResult opened = OpenedFolder(folder); !opened)
        return SaveFailed(path, opened);
    // Declared after the folder and so destroyed before it; it lives until Update returns, which
    // covers the read, the change and the replacement.
    const FileLock lock(folder);
    if (!TookLock(lock, folder) || !MayReplaceSaying(folder))
        return false;
    try {
        return UpdateLocked(folder, change);
    } catch (const std::bad_alloc&) {
        RegistryMessages::NoMemoryToSave(path);
        return false;
    }
}

} // namespace RegistryStorage
