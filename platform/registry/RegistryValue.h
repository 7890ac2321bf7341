#pragma once

#include "platform/core/Types.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

// One stored value: its type and its raw bytes.
struct RegistryValue {
    DWORD type { REG_BINARY };
    std::vector<BYTE> data;

    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// Key and value names compare without regard to ASCII case, as the registry's do.
struct RegistryNameLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

using RegistryValues = std::map<std::string, RegistryValue, RegistryNameLess>;
