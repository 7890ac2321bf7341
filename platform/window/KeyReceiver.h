#pragma once

#include "platform/core/Types.h"

// What the keyboard delivers keys to: a window, as key down and key up with the virtual key,
// or as hotkey messages while a key is registered for it.
class KeyReceiver {
public:
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) = 0;
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) = 0;
    virtual LRESULT OnHotKey(WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~KeyReceiver() = default;
};
