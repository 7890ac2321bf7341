#pragma once

#include "platform/files/AtomicFile.h"
#include "platform/registry/RegistryFile.h"

#include <functional>
#include <string>

// The registry file on disk. Paths are followed through symbolic links to the file they name;
// one that is not a regular file, or whose name holds FileFolder::kOwnMarker, is reported on
// stderr once, and is neither read nor replaced. Every save that fails says why on stderr, in
// one line (RegistryMessages).
namespace RegistryStorage {

// Reads and parses the file; unreadable lines are reported on stderr once per process.
// Failed when there is not memory enough to hold it.
ReadResult Load(const std::string& path, RegistryFile& file);

// Creates the file's directory and proves that the file can be locked and replaced there, and
// that it is not read-only.
bool CanWrite(const std::string& path);

// Under an exclusive lock: reads the file, once, afresh, applies `change` and replaces the file
// atomically, keeping a copy of a damaged file first; a change that changes nothing leaves the
// file alone, damaged or not. False when any step failed, when another process held the lock
// for longer than FileLock::kLongestWait, when the file is read-only, or when there is not
// memory enough; the file then stays as it was.
bool Update(const std::string& path, const std::function<void(RegistryFile&)>& change);

} // namespace RegistryStorage
