#pragma once

#include <string>
#include <string_view>

// Whole-file reading and replacing for small files that several processes share: a reader
// always sees a complete file, whatever happens to a writer.

enum class ReadResult { Read, Missing, NotRegular, Failed };

// Missing when the file or a directory on its path does not exist; NotRegular, without waiting
// and without reading, for a FIFO, a device or anything else that is not a regular file.
ReadResult ReadWholeFile(const std::string& path, std::string& text);

// Creates the directory of `path` when missing; true when files can be created in it.
bool PrepareDirectoryOfFile(const std::string& path);

// Writes `text` to a new temporary file beside `path`, flushes it to the disk and renames it
// over `path`. False when a step failed; `path` is then untouched and no temporary is left.
// A failing flush of the folder after the rename is only reported: the new file is in place.
bool ReplaceFileAtomically(const std::string& path, std::string_view text);

// Removes the temporaries of writers that were killed. Only while holding the file's lock.
void RemoveStaleTemporaries(const std::string& path);

// Writes `text` to "<path>.<label>-<local time>", with a further number when that exists, so
// that an older copy is never replaced. The copy's name, or empty when it could not be written.
std::string KeepCopy(const std::string& path, std::string_view label, std::string_view text);
