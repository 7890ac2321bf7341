#pragma once

#include "platform/files/FileResult.h"
#include "platform/registry/RegistryFile.h"

#include <string>
#include <vector>

// What reading and saving the registry file say on standard error: one line each, starting with
// the program's name. A failed save says why in one line, beside the dialog's own message.
namespace RegistryMessages {

// Said once in a process, however often they happen: the file is the same at every use.
void UnreadableLines(const std::string& path, const std::vector<RegistryFile::Problem>& problems);
void NotRegular(const std::string& path);
void OwnName(const std::string& path);
void NoHome(unsigned user);
void NoMemoryToRead(const std::string& path);

// Said at each save that they end.
void ReadOnly(const std::string& path);
void LockHeld(const std::string& lockPath, const std::string& path);
void NoMemoryToSave(const std::string& path);
// "NAME: cannot save PATH: STEP: REASON".
void SaveFailed(const std::string& path, const FileResult& failure);

void CopyKept(const std::string& path, const std::string& copy);

} // namespace RegistryMessages
