#pragma once

#include <string>
#include <string_view>

// Registry editors write their exports in UTF-16LE; the registry file is read and edited as UTF-8.
std::string Utf16LeToUtf8(std::string_view bytes);
std::string Utf8ToUtf16Le(std::string_view text);
