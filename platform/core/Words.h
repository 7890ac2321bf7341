#pragma once

#include <string_view>
#include <vector>

// The words of `text`: its runs of characters between blanks (space, tab, newline, vertical
// tab, form feed, carriage return), in order, as views into it.
std::vector<std::string_view> SplitWords(std::string_view text);
