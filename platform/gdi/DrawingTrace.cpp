/*
 * Formats each drawing operation as one record: a word for its kind, then its numbers, and after
 * them the style, colours or quoted text that the kind calls for. The functions keep no state and
 * append no newline.
 */
#include "platform/gdi/DrawingTrace.h"

#include "platform/gdi/CPen.h"

#include <cstdio>
#include <initializer_list>

namespace {
std::string Hex(COLORREF color)
{
    // Room for six digits and the terminating null; each colour component is a byte, so two digits
    // hold it.
    char digits[7];
    std::snprintf(digits, sizeof digits, "%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
    return digits;
}

std::string Numbers(std::initializer_list<int> values)
{
    std::string joined;
    // The space goes before each number, so { 1, -2 } gives " 1 -2" and can follow the record's
    // first word directly.
    for (int value : values)
        joined += ' ' + std::to_string(value);
    return joined;
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char character : text) {
        // The text a"b is written as "a\"b", so a quote inside it cannot be taken for the closing
        // one.
        if (character == '"' || character == '\\')
            quoted += '\\';
        quoted += character;
    }
    return quoted + '"';
}
}

namespace DrawingTrace {

std::string Line(CPoint from, CPoint to, int penStyle, COLORREF color)
{
    // Any style other than PS_DASH is recorded as solid.
    const char* style = penStyle == PS_DASH ? " dash " : " solid ";
    return "line" + Numbers({ from.x, from.y, to.x, to.y }) + style + Hex(color);
}

std::string Ellipse(const CRect& box, COLORREF penColor, COLORREF brushColor)
{
    return "ellipse" + Numbers({ box.left, box.top, box.right, box.bottom }) + ' ' + Hex(penColor) + ' '
        + Hex(brushColor);
}

std::string Text(const CRect& rect, UINT format, COLORREF color, const std::string& text)
{
    return "text" + Numbers({ rect.left, rect.top, rect.right, rect.bottom }) + ' ' + std::to_string(format) + ' '
        + Hex(color) + ' ' + Quoted(text);
}

std::string Bitmap(int x, int y, int width, int height) { return "bitmap" + Numbers({ x, y, width, height }); }

}
