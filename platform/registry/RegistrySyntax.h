#pragma once

#include "platform/registry/RegistryValue.h"

#include <string>
#include <string_view>

// The value lines of the registry export format:
//
//   "Name"=hex:cd,cc,6c,40      binary data, as REG_BINARY
//   "Name"=hex(2):25,00         binary data of the type in brackets (hexadecimal)
//   "Name"=dword:0000002a       a 32-bit number, as REG_DWORD
//   "Name"="text"  "Name"=-     a string and a deletion mark: kept, not read
//   @=...                       the key's default value, whose name is empty
//
// Names escape a backslash or a quote with a backslash.
struct RegistryValueLine {
    enum class Kind { Understood, Kept, Bad };

    Kind kind { Kind::Bad };
    std::string name {};
    RegistryValue value {};
    std::string problem {};
};

// Reads one value line, continuation lines already joined to it.
RegistryValueLine ParseValueLine(std::string_view line);
// Writes the value in the first form above, or as dword or hex(type) data for other types.
std::string FormatValueLine(const std::string& name, const RegistryValue& value);

// Whether the line starts a value, so that a trailing backslash continues it on the next line.
bool IsValueLine(std::string_view line);

bool EqualNoCase(std::string_view left, std::string_view right);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool LessNoCase(std::string_view left, std::string_view right);

std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);
