#pragma once

#include "platform/files/FileFolder.h"
#include "platform/files/FileHandle.h"
#include "platform/files/FileResult.h"

#include <string>
#include <string_view>

#include <sys/types.h>

// A file written beside the folder's file and shown to readers only once it is whole: made
// without a name where the file system allows it (O_TMPFILE), else under a temporary name of
// the folder's own, OwnName("") and ten random letters and digits. A temporary name it still
// holds when it goes is removed, so a file given up on, by a failure or an exception, leaves
// nothing behind; only a killed process can leave one, which RemoveAbandoned then removes.
class NewFile {
public:
    // `what` names it in a failure's step, marked with TR_NOOP("Files", ...): "the new file"
    // gives "writing the new file".
    NewFile(const FileFolder& folder, const char* what);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    FileResult Create(mode_t mode);
    int Descriptor() const { return m_file.Get(); }
    FileResult Sync();
    // Renames it over the folder's file and closes it.
    FileResult Replace();
    // Gives it `name` and closes it, replacing nothing: EEXIST when the name is taken, and then
    // another name may be tried.
    FileResult PlaceAs(const std::string& name);
    // The failure of `step` on it, with errno as the reason: "writing %1" gives "writing the
    // new file". `step` is marked with TR_NOOP("Files", ...), %1 standing for the file.
    FileResult Failed(const char* step) const;

    // Removes temporaries that a killed process left beside the folder's file: only regular
    // files of exactly their names, with one link and of this user. Only while holding the
    // file's lock, which every writer of a file of that name holds.
    static void RemoveAbandoned(const FileFolder& folder);

private:
    FileResult CreateNamed();
    FileResult TakeTemporaryName();
    FileResult Close();

    const FileFolder& m_folder;
    const char* m_pszWhat;
    FileHandle m_file;
    bool m_bUnnamed { false };
    // The temporary name it holds, until it is renamed or removed.
    std::string m_strTemporary;
};
