#pragma once

#include "platform/core/DisplayFacts.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t kLongestKeyName = 255;

// The name of a display's own registry key, as other registry tools take it: printable ASCII
// alone, at most kLongestKeyName characters. Every other byte of the display's name, and the
// escape mark itself, is written "%XX" in hexadecimal ("Écran" is "%C3%89cran"); a backslash,
// which would open a deeper key, is written as a slash. A longer name keeps its first
// characters and ends in "~" and eight hexadecimal digits that tell it from others cut alike.
std::string DisplayKeyName(std::string_view display);

// The name records were stored under before: the display's name as it is, a backslash
// written as a slash, whatever its length.
std::string OldDisplayKeyName(std::string_view display);

// The names a display's records may have, the one a new record gets first: the identity and the
// panel's size, shorter side first, so that every rotation finds the same record
// ("...|720x1440"); then the size the other way round, as a record made turned was named before.
std::vector<std::string> DisplayRecordNames(const DisplayFacts& display);

// The names of a record's key: as written now, then as written before where that differs.
std::vector<std::string> DisplayKeyNames(const std::string& record);
