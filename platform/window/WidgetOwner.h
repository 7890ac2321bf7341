#pragma once

#include "platform/core/Types.h"

// The mouse message's flag for the stylus held down.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT SIZE_RESTORED = 0;

// What a window's widget hands its stylus, size and paint events to: the window that owns it.
class WidgetOwner {
public:
    virtual void OnLButtonDown(UINT flags, CPoint point) = 0;
    virtual void OnMouseMove(UINT flags, CPoint point) = 0;
    virtual void OnLButtonUp(UINT flags, CPoint point) = 0;
    virtual void OnSize(UINT nType, int cx, int cy) = 0;
    virtual void PaintWidget() = 0;

protected:
    ~WidgetOwner() = default;
};
