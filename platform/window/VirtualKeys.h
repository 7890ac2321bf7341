#pragma once

#include "platform/core/Types.h"

// What a key that has no virtual key code of its own is reported as; it still reaches the view.
constexpr UINT VK_UNNAMED = 0xFF;

// The virtual key code of a Qt key, as the handheld's keyboard driver would send it: F1 to F4
// are the hardware buttons, keypad keys (`keypad` set) have keypad codes, and a shifted symbol
// has the code of the key it is printed on. A key with no code of its own gives VK_UNNAMED.
UINT VirtualKeyOf(int qtKey, bool keypad);
