#include "platform/registry/RegistryMessages.h"

#include "platform/core/AppIdentity.h"
#include "platform/files/FileFolder.h"
#include "platform/files/FileLock.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

void Say(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", AppIdentity::Current().name.c_str(), message.c_str());
}

void SayOnce(const std::string& message)
{
    static std::set<std::string> s_said;
    if (s_said.insert(message).second)
        Say(message);
}

} // namespace

namespace RegistryMessages {

void UnreadableLines(const std::string& path, const std::vector<RegistryFile::Problem>& problems)
{
    const RegistryFile::Problem& first = problems.front();
    std::string message = "the registry file " + path + " cannot be read at line " + std::to_string(first.line) + " ("
        + first.reason + ")";
    if (problems.size() > 1)
        message += " nor at " + std::to_string(problems.size() - 1) + " more line(s)";
    message += "; what cannot be read is ignored, and a copy of the file is kept before it is next written";
    SayOnce(message);
}

void NotRegular(const std::string& path)
{
    SayOnce("the registry file " + path
        + " is not a regular file; the settings there cannot be read, and will not be saved");
}

void OwnName(const std::string& path)
{
    SayOnce("the registry file " + path + " has \"" + std::string(FileFolder::kOwnMarker) + "\" in its name, which "
        + AppIdentity::Current().name
        + " keeps for the lock and the temporary files it makes beside a registry file; the settings there cannot be "
          "read, and will not be saved");
}

void NoHome(unsigned user)
{
    SayOnce("no folder to keep the settings in: neither XDG_CONFIG_HOME nor HOME is an absolute path to a folder, and "
            "the password database gives user "
        + std::to_string(user)
        + " no home folder that exists; the settings cannot be read or saved: name a registry file with --registry "
          "FILE");
}

void NoMemoryToRead(const std::string& path)
{
    SayOnce("there is not memory enough to read the registry file " + path + "; its settings are not used");
}

void ReadOnly(const std::string& path)
{
    Say("the registry file " + path + " is read-only; the settings are not saved");
}

void LockHeld(const std::string& lockPath, const std::string& path)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(FileLock::kLongestWait).count();
    Say("another program has held the lock " + lockPath + " on the registry file " + path + " for more than "
        + std::to_string(seconds) + " s; the settings are not saved");
}

void NoMemoryToSave(const std::string& path)
{
    Say("there is not memory enough to save the registry file " + path + "; the settings are not saved");
}

void SaveFailed(const std::string& path, const FileResult& failure)
{
    Say("cannot save " + path + ": " + failure.Step() + ": " + std::strerror(failure.Error()));
}

void CopyKept(const std::string& path, const std::string& copy)
{
    Say("kept a copy of the damaged registry file " + path + " as " + copy + " before rewriting it");
}

} // namespace RegistryMessages
