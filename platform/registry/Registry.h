#pragma once

#include "platform/core/Types.h"
#include "platform/registry/RegistryValue.h"

#include <string>

// The handheld's registry, kept in one text file in the registry export format:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Vendor\Program]
//   "ScreenSize"=hex:cd,cc,6c,40
//
// A key opened for writing collects its changes and commits them all at once when it
// is closed: under a lock, the file is read afresh, the changes merged in, and the
// result written to a temporary file that is flushed and renamed over the old one.
struct RegistryKey;
using HKEY = RegistryKey*;

extern const HKEY HKEY_CURRENT_USER;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_WRITE_FAULT = 29;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;

constexpr DWORD KEY_ALL_ACCESS = 0xF003F;

// Opens an existing key; ERROR_FILE_NOT_FOUND when the file or the key is missing.
LONG RegOpenKeyEx(HKEY root, const char* subKey, DWORD options, DWORD access, HKEY* result);
// Opens a key, creating it when missing; fails when the registry file cannot be written.
LONG RegCreateKeyEx(HKEY root, const char* subKey, HKEY* result);
// Copies a value into `data` of capacity `*size`; ERROR_MORE_DATA when it is longer.
// `*size` receives the value's length. `type` may be null.
LONG RegQueryValueEx(HKEY key, const char* name, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueEx(HKEY key, const char* name, DWORD type, const BYTE* data, DWORD size);
// Sets a value of the key `subKey` below `key`, created when missing. Like RegSetValueEx it only
// collects the change: `key`'s close commits it with the key's own, in the same update.
LONG RegSetKeyValue(HKEY key, const char* subKey, const char* name, DWORD type, const BYTE* data, DWORD size);
// Commits the key's changes, if any, in one atomic update of the file.
LONG RegCloseKey(HKEY key);

// The registry file: CONFIG/FOLDER/registry.reg, FOLDER being the program's configFolder, unless
// the run's settings name another (--registry FILE). CONFIG is $XDG_CONFIG_HOME where that is an absolute
// path, else HOME/.config, HOME being the account's home folder from the password database, else
// $HOME; each home only where it is an existing folder other than "/". Empty where there is none:
// the registry then says so on stderr once, reads as empty and cannot be saved.
std::string RegistryFilePath();
