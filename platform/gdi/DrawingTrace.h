#pragma once

#include "platform/core/Types.h"

#include <string>

// The one-line records a device context keeps of what it drew; colours are RRGGBB in lower-case hex.
namespace DrawingTrace {

std::string Line(CPoint from, CPoint to, int penStyle, COLORREF color);
std::string Ellipse(const CRect& box, COLORREF penColor, COLORREF brushColor);
// The text goes in double quotes, with quotes and backslashes inside it escaped by a backslash.
std::string Text(const CRect& rect, UINT format, COLORREF color, const std::string& text);
std::string Bitmap(int x, int y, int width, int height);

}
