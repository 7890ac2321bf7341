/*
 * Turns a display's name into registry key names. The name is escaped first and, if still too
 * long, cut and given a fingerprint of the unescaped name, which tells apart long names that start
 * alike. Lookups get the current form first and the old form after it.
 */
#include "settings/DisplayKeyName.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

constexpr char kEscapeMark = '%';
constexpr char kCutMark = '~';
constexpr std::size_t kEscapeLength = 3;
constexpr std::size_t kFingerprintDigits = 8;

// The percent sign is escaped too, so each one in a key name starts an escape: `%` becomes %25 and
// byte 0xC3 becomes %C3.
bool IsKeptAsItIs(unsigned char c) { return c >= 0x20 && c <= 0x7E && c != kEscapeMark && c != '\\'; }

// FNV-1a, 32 bits: the same name gives the same digits on every machine and in every run.
std::uint32_t Fingerprint(std::string_view text)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

std::string Escaped(std::string_view display)
{
    std::string name;
    for (const char c : display) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            name += '/';
        } else if (IsKeptAsItIs(byte)) {
            name += c;
        } else {
            char escape[kEscapeLength + 1];
            std::snprintf(escape, sizeof escape, "%c%02X", kEscapeMark, byte);
            name += escape;
        }
    }
    return name;
}

// Cut at a whole character: never inside an escape.
std::size_t CutBefore(const std::string& name, std::size_t length)
{
    // With length 10, an escape at 8 would end at 11, so the cut moves back to 8; one at 7 ends at
    // 10 and stays whole.
    const std::size_t mark = name.rfind(kEscapeMark, length - 1);
    return mark != std::string::npos && mark + kEscapeLength > length ? mark : length;
}

}

std::string DisplayKeyName(std::string_view display)
{
    std::string name = Escaped(display);
    if (name.size() <= kLongestKeyName)
        return name;
    char fingerprint[kFingerprintDigits + 2];
    std::snprintf(fingerprint, sizeof fingerprint, "%c%08X", kCutMark, Fingerprint(display));
    // Leaves room for the mark and eight digits, so the result is at most kLongestKeyName long.
    name.resize(CutBefore(name, kLongestKeyName - kFingerprintDigits - 1));
    return name + fingerprint;
}

std::string OldDisplayKeyName(std::string_view display)
{
    std::string name(display);
    std::ranges::replace(name, '\\', '/');
    return name;
}

std::vector<std::string> DisplayRecordNames(const DisplayFacts& display)
{
    const auto named = [&](int first, int second) {
        return display.identity + "|" + std::to_string(first) + "x" + std::to_string(second);
    };
    // 1920 by 1080 and 1080 by 1920 both give 1080x1920, then 1920x1080, so turning the screen
    // does not change its names.
    const int shorter = std::min(display.pixelWidth, display.pixelHeight);
    const int longer = std::max(display.pixelWidth, display.pixelHeight);
    return { named(shorter, longer), named(longer, shorter) };
}

std::vector<std::string> DisplayKeyNames(const std::string& record)
{
    std::vector<std::string> names { DisplayKeyName(record) };
    // A short name of plain characters has the same old form and is listed once.
    if (std::string old = OldDisplayKeyName(record); old != names.front())
        names.push_back(std::move(old));
    return names;
}
