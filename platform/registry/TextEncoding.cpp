/*
 * Converts text between UTF-16LE bytes and UTF-8 by way of QString. Code units are built and split
 * with shifts, so the result does not depend on the byte order of the machine.
 */
#include "platform/registry/TextEncoding.h"

#include <QString>

#include <cstddef>

namespace {

constexpr int kBitsPerByte = 8;
constexpr unsigned kByteMask = 0xFF;

} // namespace

std::string Utf16LeToUtf8(std::string_view bytes)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Takes whole pairs only; an odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = static_cast<unsigned char>(bytes[i + 1]);
        // The low byte comes first: 41 00 gives 0x0041, the letter A.
        units.push_back(static_cast<char16_t>(low | (high << kBitsPerByte)));
    }
    return QString::fromStdU16String(units).toStdString();
}

std::string Utf8ToUtf16Le(std::string_view text)
{
    const std::u16string units = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU16String();
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<char>(unit & kByteMask));
        bytes.push_back(static_cast<char>((unit >> kBitsPerByte) & kByteMask));
    }
    return bytes;
}
