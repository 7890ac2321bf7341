#pragma once

#include <string>

class CDC;

// Print sized for arm's length, where a finger works the screen (its least size from
// CFont::PixelSizeForDigits).
namespace LargePrint {

// The largest pixel size, from `least` up, at which `text` still fits `width`.
int PixelSizeToFill(CDC& dc, const std::string& text, int width, int least);

}
