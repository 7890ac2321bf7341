#pragma once

#include "platform/core/Types.h"

class CWnd;

constexpr DWORD SHFS_SHOWTASKBAR = 0x0001;
constexpr DWORD SHFS_HIDETASKBAR = 0x0002;
constexpr DWORD SHFS_SHOWSIPBUTTON = 0x0004;
constexpr DWORD SHFS_HIDESIPBUTTON = 0x0008;

// Shows or hides the shell's task bar and input-panel button. In a window on a display the
// task bar's flags also enter and leave the desktop's full screen for that window.
BOOL SHFullScreen(CWnd* window, DWORD flags);
