#pragma once

#include <cstddef>
#include <string_view>

// The largest length up to `length` that cuts `text` between whole UTF-8 characters.
inline std::size_t Utf8Boundary(std::string_view text, std::size_t length)
{
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}
