#pragma once

#include "platform/core/KeyCodes.h"
#include "platform/core/Types.h"

class KeyReceiver;

constexpr UINT MOD_WIN = 0x0008;
constexpr UINT MOD_KEYUP = 0x1000;

// While registered, the key reaches `window` as hotkey messages (OnHotKey) instead of
// key down and key up: lParam holds the modifiers in its low 16 bits, MOD_KEYUP set on
// a release, and the virtual key in its high 16 bits. Results are as the platform's.
BOOL RegisterHotKey(KeyReceiver* window, int id, UINT modifiers, UINT virtualKey);
BOOL UnregisterHotKey(KeyReceiver* window, int id);
