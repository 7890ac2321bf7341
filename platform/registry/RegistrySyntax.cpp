/*
 * Turns the value lines of a registry export into typed bytes and back. ParseValueLine takes the
 * name off the front of a shrinking view, then picks a reader for the data by its prefix; each
 * reader sets the kind and, for binary and dword data, the value, while Refuse records why a line
 * is bad. FormatValueLine goes the other way, so that binary, typed and dword data it writes can
 * be parsed again. The comparison and trimming helpers serve the parser here and are open to other
 * code, and nothing keeps state between calls.
 */
#include "platform/registry/RegistrySyntax.h"

#include "platform/core/Translate.h"
#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kByteDigits = 2;
constexpr std::size_t kDwordDigits = 8;
constexpr std::size_t kDwordBytes = 4;
constexpr int kBitsPerByte = 8;
constexpr DWORD kHexBase = 16;

// The cast matters: std::tolower is undefined for a negative char, which a byte of a UTF-8 name
// can be.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Line ends included, as lines are kept with theirs.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads 1 to `maxDigits` hexadecimal digits making up the whole of `text`.
bool ParseHexNumber(std::string_view text, std::size_t maxDigits, DWORD& number)
{
    // With at most eight digits allowed by the callers, the number cannot outgrow 32 bits.
    if (text.empty() || text.size() > maxDigits)
        return false;
    number = 0;
    for (char c : text) {
        // The digit's position in the table is its value, so "2A" gives 2, then 2 * 16 + 10 = 42.
        const auto digit = kHexDigits.find(Lower(c));
        if (digit == std::string_view::npos)
            return false;
        number = number * kHexBase + static_cast<DWORD>(digit);
    }
    return true;
}

// "cd,cc,6c,40"; nothing at all is zero bytes.
bool ParseHexBytes(std::string_view text, std::vector<BYTE>& bytes)
{
    text = Trim(text);
    while (!text.empty()) {
        const auto comma = text.find(',');
        DWORD byte = 0;
        if (!ParseHexNumber(Trim(text.substr(0, comma)), kByteDigits, byte))
            return false;
        bytes.push_back(static_cast<BYTE>(byte));
        if (comma == std::string_view::npos)
            break;
        text = Trim(text.substr(comma + 1));
        // A comma must be followed by another byte: "cd,cc" gives two bytes, while "cd," is
        // refused.
        if (text.empty())
            return false;
    }
    return true;
}

// Reads a quoted name or string with its escapes and consumes it from `text`.
bool ReadQuoted(std::string_view& text, std::string& result)
{
    // Starts at 1 because the callers have checked that text[0] is the opening quote. Without a
    // closing quote `text` is left as it was, though `result` already holds what was read.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            text.remove_prefix(i + 1);
            return true;
        }
        // Drops the backslash and takes the next character as it stands, so an escaped quote does
        // not end the string.
        if (text[i] == '\\' && i + 1 < text.size())
            ++i;
        result += text[i];
    }
    return false;
}

std::string Quote(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Reads `"name"=` or `@=` and leaves the data in `text`.
bool ParseName(std::string_view& text, std::string& name)
{
    // The default value has no quoted name, so `name` stays empty; FormatValueLine turns an empty
    // name back into "@".
    if (text.starts_with('@'))
        text.remove_prefix(1);
    else if (!text.starts_with('"') || !ReadQuoted(text, name))
        return false;
    text = TrimLeft(text);
    if (!text.starts_with('='))
        return false;
    text.remove_prefix(1);
    return true;
}

using Kind = RegistryValueLine::Kind;

// Overrides a kind set earlier. The value may still hold a type and the bytes read before the bad
// one, so the kind has to be checked before the value is used.
void Refuse(RegistryValueLine& line, std::string problem)
{
    line.kind = Kind::Bad;
    line.problem = std::move(problem);
}

void ParseHexData(RegistryValueLine& line, DWORD type, std::string_view text)
{
    line.kind = Kind::Understood;
    line.value.type = type;
    if (!ParseHexBytes(text, line.value.data))
        Refuse(line, TR_NOOP("Registry", "bad hexadecimal bytes"));
}

void ParseTypedHexData(RegistryValueLine& line, std::string_view text)
{
    // `text` begins after "hex(": for "2):25,00" the bracket is at 1, the type is 2 and the bytes
    // start at 3.
    const auto close = text.find("):");
    DWORD type = 0;
    if (close == std::string_view::npos || !ParseHexNumber(text.substr(0, close), kDwordDigits, type))
        return Refuse(line, TR_NOOP("Registry", "a bad hex(type) prefix"));
    ParseHexData(line, type, text.substr(close + 2));
}

void ParseDwordData(RegistryValueLine& line, std::string_view text)
{
    DWORD number = 0;
    if (!ParseHexNumber(Trim(text), kDwordDigits, number))
        return Refuse(line, TR_NOOP("Registry", "a bad dword number"));
    line.kind = Kind::Understood;
    line.value.type = REG_DWORD;
    // Stores the lowest byte first whatever the machine's own order: 0000002a becomes 2a, 00, 00,
    // 00.
    for (std::size_t i = 0; i < kDwordBytes; ++i)
        line.value.data.push_back(static_cast<BYTE>(number >> (kBitsPerByte * i)));
}

void ParseStringData(RegistryValueLine& line, std::string_view text)
{
    std::string ignored;
    // The text is read only to find its closing quote; anything but blanks after that makes the
    // line bad.
    if (!ReadQuoted(text, ignored) || !Trim(text).empty())
        return Refuse(line, TR_NOOP("Registry", "an unfinished string"));
    line.kind = Kind::Kept;
}

void ParseData(RegistryValueLine& line, std::string_view text)
{
    text = Trim(text);
    // The whole data must be the dash; "-1" falls through to the unknown kinds.
    if (text == "-")
        line.kind = Kind::Kept;
    else if (text.starts_with('"'))
        ParseStringData(line, text);
    else if (StartsWithNoCase(text, "hex:"))
        ParseHexData(line, REG_BINARY, text.substr(4));
    else if (StartsWithNoCase(text, "hex("))
        ParseTypedHexData(line, text.substr(4));
    else if (StartsWithNoCase(text, "dword:"))
        ParseDwordData(line, text.substr(6));
    else
        Refuse(line, TR_NOOP("Registry", "an unknown kind of value"));
}

std::string FormatHex(DWORD number, std::size_t minDigits)
{
    std::string digits;
    // Digits come out lowest first and go in at the front; the size test pads with zeros, so 42
    // with eight digits gives "0000002a", and zero with one digit gives "0".
    for (; number != 0 || digits.size() < minDigits; number /= kHexBase)
        digits.insert(digits.begin(), kHexDigits[number % kHexBase]);
    return digits;
}

std::string FormatData(const RegistryValue& value)
{
    // A REG_DWORD that does not hold exactly four bytes is written as hex(4) data instead, which
    // keeps its bytes as they are.
    if (value.type == REG_DWORD && value.data.size() == kDwordBytes) {
        DWORD number = 0;
        for (std::size_t i = 0; i < kDwordBytes; ++i)
            number |= static_cast<DWORD>(value.data[i]) << (kBitsPerByte * i);
        return "dword:" + FormatHex(number, kDwordDigits);
    }
    std::string text = value.type == REG_BINARY ? "hex:" : "hex(" + FormatHex(value.type, 1) + "):";
    for (std::size_t i = 0; i < value.data.size(); ++i)
        text += (i ? "," : "") + FormatHex(value.data[i], kByteDigits);
    return text;
}

} // namespace

// The name is kept even when the data after it is bad, so the caller can still tell which value
// the line was for.
RegistryValueLine ParseValueLine(std::string_view line)
{
    RegistryValueLine parsed;
    line = Trim(line);
    if (!ParseName(line, parsed.name))
        Refuse(parsed, TR_NOOP("Registry", "neither a key nor a value"));
    else
        ParseData(parsed, line);
    return parsed;
}

std::string FormatValueLine(const std::string& name, const RegistryValue& value)
{
    return (name.empty() ? std::string("@") : Quote(name)) + "=" + FormatData(value);
}

bool IsValueLine(std::string_view line)
{
    const std::string_view content = TrimLeft(line);
    return content.starts_with('"') || content.starts_with('@');
}

// Names that differ only in case are one key in RegistryValues, so "Name" and "NAME" share an
// entry.
bool RegistryNameLess::operator()(std::string_view left, std::string_view right) const
{
    return LessNoCase(left, right);
}

bool EqualNoCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, [](char a, char b) { return Lower(a) == Lower(b); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The length test comes first, as a text shorter than the prefix cannot match.
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// Must fold case just as EqualNoCase does: two names are equal there exactly when neither is less
// here, and a map ordered by this relies on it.
bool LessNoCase(std::string_view left, std::string_view right)
{
    return std::ranges::lexicographical_compare(left, right, [](char a, char b) { return Lower(a) < Lower(b); });
}

std::string_view TrimLeft(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }
