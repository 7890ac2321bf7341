#pragma once

#include "platform/registry/Registry.h"
#include "settings/CSettingsStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

// Reads and writes the program's stored values as raw bytes, past the store, so that a test
// can plant what an older program or a damaged file left behind and check what was written.

// The raw bytes of a stored value (up to 16); nothing when the key or the value is missing.
inline std::optional<std::vector<BYTE>> StoredBytes(const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, CSettingsStore::kRegistryKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<BYTE> data(16);
    DWORD size = static_cast<DWORD>(data.size());
    const LONG result = RegQueryValueEx(key, name, nullptr, data.data(), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    data.resize(size);
    return data;
}

inline void StoreBytes(const char* name, const std::vector<BYTE>& data)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, CSettingsStore::kRegistryKey, &key), ERROR_SUCCESS);
    RegSetValueEx(key, name, REG_BINARY, data.data(), static_cast<DWORD>(data.size()));
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

// A value's bytes as the program stores them, in the machine's (little-endian) order.
template<typename Value> std::vector<BYTE> BytesOf(Value value)
{
    std::vector<BYTE> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

template<typename Value> void StoreValue(const char* name, Value value) { StoreBytes(name, BytesOf(value)); }

inline std::vector<BYTE> LittleEndian(std::uint32_t bits)
{
    return { static_cast<BYTE>(bits), static_cast<BYTE>(bits >> 8), static_cast<BYTE>(bits >> 16),
        static_cast<BYTE>(bits >> 24) };
}
