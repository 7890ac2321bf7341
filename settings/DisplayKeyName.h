#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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
