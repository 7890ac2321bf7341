#pragma once

#include "platform/files/FileFolder.h"
#include "platform/files/FileResult.h"

#include <functional>
#include <string>
#include <string_view>

// Whole-file reading and replacing for small files that several processes share: a reader
// always sees a complete file, whatever happens to a writer.

enum class ReadResult { Read, Missing, NotRegular, Failed };

// Missing when the file or a directory on its path does not exist; NotRegular, without waiting
// and without reading, for a FIFO, a device or anything else that is not a regular file.
// Failed leaves the system's reason in errno.
ReadResult ReadWholeFile(const std::string& path, std::string& text);

// Creates the directory of `path` when missing; done when files can be created in it.
FileResult PrepareDirectoryOfFile(const std::string& path);

// Whether the file in the folder may be replaced: it is missing, or its owner left it writable.
bool MayReplace(const FileFolder& folder);

// Takes the next piece of a file's text; false stops the writing.
using TextSink = std::function<bool(std::string_view)>;
// Hands a whole text to the sink a piece at a time, so that it need never be whole in memory;
// false when the sink stopped it.
using TextSource = std::function<bool(const TextSink&)>;

// Writes the text to a new file beside the folder's file (see NewFile), flushes it to the disk
// and renames it over the file. Fails when a step failed, a write past the file-size limit
// included; the file is then untouched and no temporary is left. A lack of memory on the way
// throws std::bad_alloc, with the file untouched and no temporary left either. A failing flush
// of the folder after the rename is only reported: the new file is in place.
FileResult ReplaceFileAtomically(const FileFolder& folder, const TextSource& text);

// Keeps `text` as "<file>.<label>-<local time>" beside the file, with a further number when
// that name is taken, so that no file is ever replaced, the file itself least of all. The copy
// is written whole before it gets its name, so a killed process leaves it whole or not at all.
// Where a copy with that label already holds exactly `text`, that one is kept instead of
// another. `kept` receives the copy's path; `what` names the copy in a failure's step, marked
// with TR_NOOP("Files", ...).
FileResult KeepCopy(
    const FileFolder& folder, std::string_view label, const char* what, std::string_view text, std::string& kept);
