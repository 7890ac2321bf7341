#pragma once

#include <string>

class CDC;

// Print sized for arm's length, where a finger works the screen (its least size from
// CFont::PixelSizeForDigits).
namespace LargePrint {

// The heights of a digit, in millimetres: the main reading, the rows beside it, the instruction.
constexpr double kReadingDigitMm = 8.0;
constexpr double kRowDigitMm = 4.0;
constexpr double kInstructionDigitMm = 3.0;
// The widest angle a reading shows, which its print must fit across the screen.
constexpr const char* kWidestAngle = "-90.00\"";
// The room kept at the screen's sides.
constexpr int kMargin = 6;

// The largest pixel size, from `least` up, at which `text` still fits `width`.
int PixelSizeToFill(CDC& dc, const std::string& text, int width, int least);

}
