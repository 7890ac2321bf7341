#pragma once

#include "platform/core/CSize.h"
#include "platform/core/Types.h"
#include "settings/TrueSize.h"

#include <string>

// What an instrument may ask of the view that shows it.
class InstrumentHost {
public:
    // The device screen and the display it is shown on.
    virtual ScreenFacts Screen() const = 0;
    // The device screen's size in pixels, without asking the display.
    virtual CSize ScreenSize() const = 0;
    // The main frame's area on the screen (the whole screen in full screen), and its client area.
    virtual CRect FrameArea() const = 0;
    virtual CRect FrameClient() const = 0;
    virtual TrueSize ScreenTrueSize() const = 0;
    // The least side of a control a finger works, in screen pixels: 0 where no finger works the
    // screen and controls keep their size.
    virtual int FingerPixels() const = 0;
    // The screen pixels that `mm` millimetres span on the display, rounded up.
    virtual int PixelsForMm(double mm) const = 0;
    // The millimetres of one screen pixel on the display, or of the reference pixel.
    virtual double ScreenPixelMm() const = 0;
    virtual void SetScreenTrueSize(TrueSize size) = 0;
    virtual CRect ViewClient() const = 0;
    // Whether the command bar's tool buttons show (not in full screen).
    virtual bool ToolButtonsShown() const = 0;
    // The display's own pixels along one of the view's: a whole number, 1 where the view is not
    // shown enlarged by one.
    virtual int DevicePixelRatio() const = 0;
    // A tap's or drag's `point` in those pixels, as finely as the window system told it.
    virtual CPoint DevicePoint(CPoint point) const = 0;
    // Marks the whole view invalid; with `now` it is painted before this returns.
    virtual void Repaint(bool now) = 0;
    // Every change of mode goes through here.
    virtual void SwitchTo(int mode) = 0;
    // Calls the shown instrument's OnTimer every `milliseconds` until stopped.
    virtual void StartTimer(UINT milliseconds) = 0;
    virtual void StopTimer() = 0;
    // Tells the user `text` and waits until it is acknowledged.
    virtual void ShowMessage(const std::string& text) = 0;

protected:
    ~InstrumentHost() = default;
};
