#pragma once

#include <string>
#include <string_view>

// Registry editors write their exports in UTF-16LE; the registry file is read and edited as UTF-8.
// The conversion is lossless both ways, so that another program's text comes back unchanged: a
// surrogate without its pair, which UTF-16 files may hold, is kept as the three bytes UTF-8 would
// give its number, and turns back into that same code unit.
std::string Utf16LeToUtf8(std::string_view bytes);
// Bytes that are not UTF-8 (the file's own text never has any) become U+FFFD.
std::string Utf8ToUtf16Le(std::string_view text);
