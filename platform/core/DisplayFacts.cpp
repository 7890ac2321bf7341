/*
 * Computes a display's diagonal and reads a size text by splitting it at its first 'x'.
 */
#include "platform/core/DisplayFacts.h"

#include "platform/core/Diagonal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

bool ParsePositive(std::string_view text, double& value)
{
    const auto* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts "inf" and "nan", hence isfinite. Requiring the whole text to be used
    // refuses "68x136x2", whose second half is "136x2".
    return !text.empty() && error == std::errc() && rest == end && std::isfinite(value) && value > 0.0;
}

}

double DisplayFacts::DiagonalPixels() const { return Diagonal(pixelWidth, pixelHeight); }

std::optional<MillimetreSize> ParseMillimetreSize(std::string_view text)
{
    const auto x = text.find('x');
    MillimetreSize size {};
    if (x == std::string_view::npos || !ParsePositive(text.substr(0, x), size.width)
        || !ParsePositive(text.substr(x + 1), size.height))
        return std::nullopt;
    return size;
}
