#include "platform/core/NumberText.h"

#include <algorithm>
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

// The power of ten of a number's first significant digit: 2 for "123", -3 for "0.00123e0".
// Asked only of a whole number that from_chars found out of range, so it has a digit other
// than 0. An exponent beyond any text's length counts by its sign alone.
long long LeadingPowerOfTen(std::string_view number)
{
    constexpr long long kFarthestExponent = 1'000'000'000'000'000;
    const std::size_t exponentMark = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentMark);
    long long exponent = 0;
    if (exponentMark != std::string_view::npos) {
        const std::string_view digits = WithoutPlusSign(number.substr(exponentMark + 1));
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (result.ec == std::errc::result_out_of_range)
            exponent = digits.starts_with('-') ? -kFarthestExponent : kFarthestExponent;
    }
    exponent = std::clamp(exponent, -kFarthestExponent, kFarthestExponent);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    const long long place
        = first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    return exponent + place;
}

template<typename Number> bool Parse(const std::string& text, Number& value)
{
    const std::string_view number = WithoutPlusSign(Trimmed(text));
    Number parsed {};
    const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (number.empty() || result.ptr != number.data() + number.size())
        return false;
    // A number too small for the type is still a number: it reads as zero, as the C library's
    // conversion gives it. One too large is refused with the texts that are not numbers.
    if (result.ec == std::errc::result_out_of_range && LeadingPowerOfTen(number) < 0)
        parsed = number.starts_with('-') ? -Number { 0 } : Number { 0 };
    else if (result.ec != std::errc() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

}

std::string FormatNumber(float value) { return Format(value); }
std::string FormatNumber(double value) { return Format(value); }

bool ParseNumber(const std::string& text, float& value) { return Parse(text, value); }
bool ParseNumber(const std::string& text, double& value) { return Parse(text, value); }
