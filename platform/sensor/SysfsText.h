#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading the kernel's small attribute files without ever waiting on them.

// The whole text of a regular file of at most a page; nullopt and `error` (which names the
// path) when it is missing, not a regular file, unreadable or longer. `errorNumber`, where
// given, gets the failing call's errno (0 for a file that is no attribute).
std::optional<std::string> ReadAttributeFile(const std::string& path, std::string& error, int* errorNumber = nullptr);

// The text without the blanks and line ends around it.
std::string_view TrimBlanks(std::string_view text);

// A whole number such as "-1204\n"; surrounding blanks are allowed, anything else is not.
std::optional<long long> ParseWholeNumber(std::string_view text);

// A finite decimal such as " 0.009576\n" or "-1"; surrounding blanks are allowed.
std::optional<double> ParseDecimal(std::string_view text);

// The text in quotes for a message: blanks around it dropped, a long one cut short.
std::string Quoted(std::string_view text);
