#pragma once

#include <string>

class CDC;

// Print sized for arm's length, where a finger works the screen.
namespace LargePrint {

// Digits no screen needs taller, in pixels; a pixel size with no millimetres stops here.
constexpr int kLargestDigits = 400;

// The smallest pixel size whose digits are at least `mm` tall, within reason for a screen.
int PixelSizeForDigits(double mm, double pixelMm);

// The largest pixel size, from `least` up, at which `text` still fits `width`.
int PixelSizeToFill(CDC& dc, const std::string& text, int width, int least);

}
