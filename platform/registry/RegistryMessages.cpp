/*
 * Puts the registry's messages together and writes each to standard error as one line. A text is
 * looked up with Tr, its numbered places are filled in from a list in the same order, and the
 * result goes out through Say, or through SayOnce for what would otherwise be repeated at every
 * use. Nothing is returned: the callers settle what a failure means for the read or the save.
 */
#include "platform/registry/RegistryMessages.h"

#include "platform/core/AppIdentity.h"
#include "platform/core/Translate.h"
#include "platform/files/FileFolder.h"
#include "platform/files/FileLock.h"

#include <chrono>
#include <cstdio>
#include <set>

namespace {

// The message is passed as an argument and not as the format, so a percent sign in a path is
// printed as it stands.
void Say(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", AppIdentity::Current().name.c_str(), message.c_str());
}

void SayOnce(const std::string& message)
{
    // Holds whole finished messages for the life of the process, so a different path, line or
    // reason makes a new message, which is said as well.
    static std::set<std::string> s_said;
    if (s_said.insert(message).second)
        Say(message);
}

} // namespace

namespace RegistryMessages {

void UnreadableLines(const std::string& path, const std::vector<RegistryFile::Problem>& problems)
{
    // The list must not be empty, which the callers test first. Only the first problem is
    // described and the others are counted: with 3 problems, %4 is 2.
    const RegistryFile::Problem& first = problems.front();
    const std::string reason = Tr("Registry", first.reason.c_str());
    const std::string line = std::to_string(first.line);
    const std::string message = problems.size() > 1
        ? FillIn(Tr("Registry",
                     "the registry file %1 cannot be read at line %2 (%3) nor at %4 more line(s); what cannot be "
                     "read is ignored, and a copy of the file is kept before it is next written"),
            { path, line, reason, std::to_string(problems.size() - 1) })
        : FillIn(Tr("Registry",
                     "the registry file %1 cannot be read at line %2 (%3); what cannot be read is ignored, and a "
                     "copy of the file is kept before it is next written"),
            { path, line, reason });
    SayOnce(message);
}

void NotRegular(const std::string& path)
{
    SayOnce(FillIn(Tr("Registry",
                       "the registry file %1 is not a regular file; the settings there cannot be read, and will not "
                       "be saved"),
        { path }));
}

void OwnName(const std::string& path)
{
    SayOnce(FillIn(Tr("Registry",
                       "the registry file %1 has \"%2\" in its name, which %3 keeps for the lock and the temporary "
                       "files it makes beside a registry file; the settings there cannot be read, and will not be "
                       "saved"),
        { path, std::string(FileFolder::kOwnMarker), AppIdentity::Current().name }));
}

void NoHome(unsigned user)
{
    SayOnce(FillIn(Tr("Registry",
                       "no folder to keep the settings in: neither XDG_CONFIG_HOME nor HOME is an absolute path to a "
                       "folder, and the password database gives user %1 no home folder that exists; the settings "
                       "cannot be read or saved: name a registry file with --registry FILE"),
        { std::to_string(user) }));
}

void NoMemoryToRead(const std::string& path)
{
    SayOnce(FillIn(Tr("Registry", "there is not memory enough to read the registry file %1; its settings are not used"),
        { path }));
}

void ReadOnly(const std::string& path)
{
    Say(FillIn(Tr("Registry", "the registry file %1 is read-only; the settings are not saved"), { path }));
}

void LockHeld(const std::string& lockPath, const std::string& path)
{
    // The cast drops any fraction: a wait of 2500 ms would be given as 2 s.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(FileLock::kLongestWait).count();
    Say(FillIn(Tr("Registry",
                   "another program has held the lock %1 on the registry file %2 for more than %3 s; the settings "
                   "are not saved"),
        { lockPath, path, std::to_string(seconds) }));
}

void NoMemoryToSave(const std::string& path)
{
    Say(FillIn(Tr("Registry", "there is not memory enough to save the registry file %1; the settings are not saved"),
        { path }));
}

void SaveFailed(const std::string& path, const FileResult& failure)
{
    Say(FillIn(Tr("Registry", "cannot save %1: %2: %3"), { path, failure.Step(), SystemReason(failure.Error()) }));
}

// Said when the copy has been made but the file is not yet replaced, so a SaveFailed for the same
// save may still follow.
void CopyKept(const std::string& path, const std::string& copy)
{
    Say(FillIn(
        Tr("Registry", "kept a copy of the damaged registry file %1 as %2 before rewriting it"), { path, copy }));
}

} // namespace RegistryMessages
