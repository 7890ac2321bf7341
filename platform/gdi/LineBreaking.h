#pragma once

#include <functional>
#include <string>
#include <vector>

// Breaks a text into lines of at most `width`, as `measure` gives a piece's width: between
// words where the words fit. A word no line holds ("Height(1000.00cm)->Distance(2034.57cm)")
// starts where the line is and breaks before its "->"; a piece still too wide, before its "(",
// then after its "," and then after its "/", so that a length keeps its sign, decimals, unit and parentheses
// together; last, between characters, never inside a number with its unit. Line feeds end lines.
std::vector<std::string> BreakBetweenWords(
    const std::string& text, int width, const std::function<int(const std::string&)>& measure);
