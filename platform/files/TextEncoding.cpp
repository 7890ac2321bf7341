/*
 * Converts text between UTF-16LE bytes and UTF-8, one code point at a time. Each direction decodes
 * a number from its input and hands it to the encoder of the other form, appending to one output
 * string. Surrogates pass through both encoders as ordinary numbers, which is what keeps unpaired
 * ones intact.
 */
#include "platform/files/TextEncoding.h"

#include <cstddef>

namespace {

constexpr int kBitsPerByte = 8;
constexpr unsigned kByteMask = 0xFF;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;

bool IsHighSurrogate(char32_t unit) { return unit >= kFirstSurrogate && unit < kFirstLowSurrogate; }
bool IsLowSurrogate(char32_t unit) { return unit >= kFirstLowSurrogate && unit <= kLastSurrogate; }

char32_t UnitAt(std::string_view bytes, std::size_t index)
{
    // Unsigned first, so that bytes from 0x80 up do not turn negative: 3D D8 reads as 0xD83D.
    const auto low = static_cast<unsigned char>(bytes[index]);
    const auto high = static_cast<unsigned char>(bytes[index + 1]);
    return static_cast<char32_t>(low | (high << kBitsPerByte));
}

// Surrogates are encoded like any other number, so that a lone one survives the round trip.
void AppendUtf8(std::string& text, char32_t code)
{
    const auto put = [&text](unsigned byte) { text.push_back(static_cast<char>(byte)); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < kFirstSupplementary) {
        // U+20AC becomes E2 82 AC: four bits, then six and six.
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

void AppendUnit(std::string& bytes, char32_t unit)
{
    bytes.push_back(static_cast<char>(unit & kByteMask));
    bytes.push_back(static_cast<char>((unit >> kBitsPerByte) & kByteMask));
}

void AppendUtf16(std::string& bytes, char32_t code)
{
    if (code < kFirstSupplementary)
        return AppendUnit(bytes, code);
    // U+1F600 leaves 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
    const char32_t offset = code - kFirstSupplementary;
    AppendUnit(bytes, kFirstSurrogate + (offset >> kSurrogateBits));
    AppendUnit(bytes, kFirstLowSurrogate + (offset & kSurrogateMask));
}

// The length of the sequence that a lead byte starts and the bits it carries; 0 for a byte
// that cannot start one.
std::size_t SequenceLength(unsigned char lead, char32_t& code)
{
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // C0 and C1 are left out, as they could only start overlong forms of characters below 0x80.
    if (lead >= 0xC2 && lead < 0xE0) {
        code = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        code = lead & 0x0F;
        return 3;
    }
    // Leads from F5 up would pass U+10FFFF; F4 still can, so the decoded value is checked as well.
    if (lead >= 0xF0 && lead < 0xF5) {
        code = lead & 0x07;
        return 4;
    }
    return 0;
}

// Reads one character at `at` and moves past it; a byte that starts no whole, shortest
// sequence is read alone as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    // Indexed by sequence length: the smallest number that needs that many bytes. E0 80 80 decodes
    // to 0, below 0x800, and is refused.
    static constexpr char32_t kShortest[] { 0, 0, 0x80, 0x800, kFirstSupplementary };
    char32_t code = 0;
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]), code);
    // Checked before the loop, so that it never reads past the end. Only one byte is skipped on
    // failure, so E2 41 gives U+FFFD and then the letter A.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    if (code < kShortest[length] || code > kLastCodePoint) {
        ++at;
        return kReplacement;
    }
    at += length;
    return code;
}

} // namespace

std::string Utf16LeToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = UnitAt(bytes, i);
        // The bound on i + 3 keeps the second unit inside the input; a high surrogate at the very
        // end counts as unpaired.
        const bool paired = IsHighSurrogate(unit) && i + 3 < bytes.size() && IsLowSurrogate(UnitAt(bytes, i + 2));
        if (!paired) {
            AppendUtf8(text, unit);
            continue;
        }
        const char32_t low = UnitAt(bytes, i + 2);
        AppendUtf8(
            text, kFirstSupplementary + ((unit - kFirstSurrogate) << kSurrogateBits) + (low - kFirstLowSurrogate));
        // Together with the loop's own step this passes all four bytes of the pair.
        i += 2;
    }
    return text;
}

std::string Utf8ToUtf16Le(std::string_view text)
{
    std::string bytes;
    // Always enough: one byte gives at most one two-byte unit, and a four-byte sequence gives four
    // bytes.
    bytes.reserve(text.size() * 2);
    for (std::size_t at = 0; at < text.size();)
        AppendUtf16(bytes, NextCodePoint(text, at));
    return bytes;
}
