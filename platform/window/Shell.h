#pragma once

#include "platform/core/Types.h"

class CWnd;

constexpr DWORD SHFS_SHOWTASKBAR = 0x0001;
constexpr DWORD SHFS_HIDETASKBAR = 0x0002;
constexpr DWORD SHFS_SHOWSIPBUTTON = 0x0004;
constexpr DWORD SHFS_HIDESIPBUTTON = 0x0008;

// Shows or hides the shell's task bar and input-panel button.
BOOL SHFullScreen(CWnd* window, DWORD flags);
