#include "scales/LabelOnScreen.h"

#include <algorithm>
#include <cstdint>

int LabelLeftOnScreen(int left, int textWidth, int screenWidth)
{
    // In 64 bits: a mark's end is clamped to the 32-bit range when the calibration degenerates.
    const std::int64_t right = std::int64_t { left } + textWidth;
    if (left >= screenWidth || right <= 0)
        return left;
    if (left < 0)
        return 0;
    if (right > screenWidth)
        return std::max(0, screenWidth - textWidth);
    return left;
}
