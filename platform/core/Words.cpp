/*
 * Splits a text at its blanks without copying it, so the text's characters must outlive the
 * returned views.
 */
#include "platform/core/Words.h"

#include <algorithm>

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

}

std::vector<std::string_view> SplitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        // The last word may have no blank after it; npos then becomes the text's size. " ab  c"
        // gives 1 to 3, then 5 to 6.
        const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}
