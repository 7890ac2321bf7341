#pragma once

#include "platform/core/Types.h"

// The plain colours the drawn screens share for their texts, marks and outlines.
namespace Colours {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

}
