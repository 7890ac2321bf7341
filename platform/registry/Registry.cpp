#include "platform/registry/Registry.h"

#include "platform/core/AppIdentity.h"
#include "platform/core/RunSettings.h"
#include "platform/registry/RegistryFile.h"
#include "platform/registry/RegistryMessages.h"
#include "platform/registry/RegistryStorage.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include <pwd.h>
#include <unistd.h>

// An open key: the values it had when it was opened and the changes made through it since.
// A key opened to be written reads its stored values only when asked for them, so that a save
// reads the file once, when it commits.
struct RegistryKey {
    std::string path;
    std::string name;
    std::optional<RegistryFile::Values> stored;
    RegistryFile::Values changes;
    bool created { false };
    // Changes to keys below this one, by their full names, committed with its own.
    std::map<std::string, RegistryFile::Values, RegistryNameLess> below {};
};

namespace {

constexpr const char* kCurrentUserName = "HKEY_CURRENT_USER";

// The root has no values of its own.
RegistryKey s_currentUser { {}, {}, RegistryFile::Values {}, {}, false };

// A home that a save may make its folders in: an absolute path to a folder that exists and is
// not the root of the file system.
bool IsUsableHome(const char* home)
{
    std::error_code error;
    return home && home[0] == '/' && std::string_view(home).find_first_not_of('/') != std::string_view::npos
        && std::filesystem::is_directory(home, error);
}

// The account's own home folder comes first, so that a HOME left over from another user (sudo)
// or from a script does not move the settings; HOME serves a user the password database lacks.
std::string HomeDirectory()
{
    const passwd* user = ::getpwuid(::getuid());
    if (user && IsUsableHome(user->pw_dir))
        return user->pw_dir;
    const std::optional<std::string>& home = RunSettings::Current().home;
    return home && IsUsableHome(home->c_str()) ? *home : "";
}

// A relative XDG_CONFIG_HOME is invalid by the base directory rules and so ignored. Empty when
// there is no folder to keep the settings in.
std::string ConfigDirectory()
{
    const std::optional<std::string>& config = RunSettings::Current().configHome;
    if (config && config->starts_with('/'))
        return *config;
    const std::string home = HomeDirectory();
    return home.empty() ? home : home + "/.config";
}

// The registry file's path; empty, said once, where there is no folder to keep it in.
std::string UsableFilePath()
{
    std::string path = RegistryFilePath();
    if (path.empty())
        RegistryMessages::NoHome(::getuid());
    return path;
}

std::string KeyName(HKEY root, const char* subKey)
{
    std::string name = root == HKEY_CURRENT_USER ? kCurrentUserName : root->name;
    std::string_view below = subKey ? subKey : "";
    while (below.starts_with('\\'))
        below.remove_prefix(1);
    while (below.ends_with('\\'))
        below.remove_suffix(1);
    return below.empty() ? name : name + "\\" + std::string(below);
}

// A missing file reads as an empty registry.
bool IsReadable(ReadResult result) { return result == ReadResult::Read || result == ReadResult::Missing; }

bool IsOpenKey(HKEY key) { return key && key != HKEY_CURRENT_USER; }

// A file that cannot be read has no values to give.
const RegistryFile::Values& StoredValues(RegistryKey& key)
{
    if (!key.stored) {
        RegistryFile file;
        RegistryStorage::Load(key.path, file);
        key.stored = file.ValuesOf(key.name);
    }
    return *key.stored;
}

const RegistryFile::Value* FindValue(RegistryKey& key, const char* name)
{
    const std::string_view valueName = name ? name : "";
    const auto changed = key.changes.find(valueName);
    if (changed != key.changes.end())
        return &changed->second;
    const RegistryFile::Values& stored = StoredValues(key);
    const auto found = stored.find(valueName);
    return found != stored.end() ? &found->second : nullptr;
}

// The changes collected for `subKey` below `key`, or for `key` itself when it names no deeper key.
RegistryFile::Values& ChangesOf(RegistryKey& key, const char* subKey)
{
    const std::string name = KeyName(&key, subKey);
    const RegistryNameLess less;
    const bool own = !less(name, key.name) && !less(key.name, name);
    return own ? key.changes : key.below[name];
}

void SetValues(RegistryFile& file, const std::string& key, const RegistryFile::Values& values)
{
    file.AddKey(key);
    for (const auto& [name, value] : values)
        file.SetValue(key, name, value);
}

} // namespace

const HKEY HKEY_CURRENT_USER = &s_currentUser;

std::string RegistryFilePath()
{
    if (const std::string& file = RunSettings::Current().registryFile; !file.empty())
        return file;
    const std::string config = ConfigDirectory();
    return config.empty() ? config : config + "/" + AppIdentity::Current().configFolder + "/registry.reg";
}

LONG RegOpenKeyEx(HKEY root, const char* subKey, DWORD, DWORD, HKEY* result)
{
    if (!root)
        return ERROR_INVALID_HANDLE;
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const std::string path = UsableFilePath();
    if (path.empty())
        return ERROR_FILE_NOT_FOUND;
    RegistryFile file;
    const ReadResult status = RegistryStorage::Load(path, file);
    if (!IsReadable(status))
        return ERROR_ACCESS_DENIED;
    const std::string name = KeyName(root, subKey);
    if (status == ReadResult::Missing || !file.HasKey(name))
        return ERROR_FILE_NOT_FOUND;
    *result = new RegistryKey { path, name, file.ValuesOf(name), {}, false };
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY root, const char* subKey, HKEY* result)
{
    if (!root)
        return ERROR_INVALID_HANDLE;
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const std::string path = UsableFilePath();
    if (path.empty() || !RegistryStorage::CanWrite(path))
        return ERROR_ACCESS_DENIED;
    *result = new RegistryKey { path, KeyName(root, subKey), std::nullopt, {}, true };
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY key, const char* name, DWORD* type, BYTE* data, DWORD* size)
{
    if (!key)
        return ERROR_INVALID_HANDLE;
    const RegistryFile::Value* value = FindValue(*key, name);
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    if (type)
        *type = value->type;
    const auto length = static_cast<DWORD>(value->data.size());
    if (!size)
        return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const DWORD capacity = std::exchange(*size, length);
    if (!data)
        return ERROR_SUCCESS;
    if (length > capacity)
        return ERROR_MORE_DATA;
    std::ranges::copy(value->data, data);
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY key, const char* name, DWORD type, const BYTE* data, DWORD size)
{
    return RegSetKeyValue(key, nullptr, name, type, data, size);
}

LONG RegSetKeyValue(HKEY key, const char* subKey, const char* name, DWORD type, const BYTE* data, DWORD size)
{
    if (!IsOpenKey(key))
        return ERROR_INVALID_HANDLE;
    if (!data && size)
        return ERROR_INVALID_PARAMETER;
    ChangesOf(*key, subKey).insert_or_assign(name ? name : "", RegistryFile::Value { type, { data, data + size } });
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    if (!key)
        return ERROR_INVALID_HANDLE;
    if (key == HKEY_CURRENT_USER)
        return ERROR_SUCCESS;
    const std::unique_ptr<RegistryKey> closing(key);
    if (closing->changes.empty() && closing->below.empty() && !closing->created)
        return ERROR_SUCCESS;
    const bool written = RegistryStorage::Update(closing->path, [&closing](RegistryFile& file) {
        SetValues(file, closing->name, closing->changes);
        for (const auto& [name, values] : closing->below)
            SetValues(file, name, values);
    });
    return written ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}
