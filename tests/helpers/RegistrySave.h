#pragma once

#include "platform/registry/Registry.h"

#include <vector>

// Saves the screen size as the settings store does: create the key, set the value, close it.
inline LONG SaveScreenSizeBytes(const std::vector<BYTE>& bytes)
{
    HKEY key = nullptr;
    const LONG created = RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Orlenby\\Gradix", &key);
    if (created != ERROR_SUCCESS)
        return created;
    RegSetValueEx(key, "ScreenSize", REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
    return RegCloseKey(key);
}
