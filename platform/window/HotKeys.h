#pragma once

#include "platform/core/Types.h"

class CWnd;

constexpr UINT MOD_WIN = 0x0008;
constexpr UINT MOD_KEYUP = 0x1000;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_APP1 = 0xC1;
constexpr UINT VK_APP2 = 0xC2;
constexpr UINT VK_APP3 = 0xC3;
constexpr UINT VK_APP4 = 0xC4;

// While registered, the key reaches `window` as hotkey messages (OnHotKey) instead of
// key down and key up: lParam holds the modifiers in its low 16 bits, MOD_KEYUP set on
// a release, and the virtual key in its high 16 bits. Results are as the platform's.
BOOL RegisterHotKey(CWnd* window, int id, UINT modifiers, UINT virtualKey);
BOOL UnregisterHotKey(CWnd* window, int id);
