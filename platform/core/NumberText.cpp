#include "platform/core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr size_t kLongestNumber = 32;

template<typename Number> std::string Format(Number value)
{
    // to_chars keeps a NaN's sign bit; a value that is not a number reads "nan" either way.
    if (std::isnan(value))
        return "nan";
    std::array<char, kLongestNumber> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Like the C library's conversion, a number may carry a "+" sign; from_chars takes only "-".
std::string_view WithoutPlusSign(std::string_view number)
{
    return number.size() > 1 && number[0] == '+' && number[1] != '-' ? number.substr(1) : number;
}

template<typename Number> bool Parse(const std::string& text, Number& value)
{
    const std::string_view number = WithoutPlusSign(Trimmed(text));
    Number parsed {};
    const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (number.empty() || result.ec != std::errc() || result.ptr != number.data() + number.size()
        || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

}

std::string FormatNumber(float value) { return Format(value); }
std::string FormatNumber(double value) { return Format(value); }

bool ParseNumber(const std::string& text, float& value) { return Parse(text, value); }
bool ParseNumber(const std::string& text, double& value) { return Parse(text, value); }
