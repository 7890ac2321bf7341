#pragma once

#include "platform/core/CSize.h"
#include "platform/core/Types.h"
#include "settings/TrueSize.h"

#include <string>

// Where an instrument draws, and the sizes around it that its drawing is stated in.
struct InstrumentArea {
    // The view's client area: what the instrument draws in and taps land in.
    CRect client;
    // The device screen in pixels, which the true-size scales and the measurement span.
    CSize screen;
    // The main window's client area, which the start picture fills, and the window's height on
    // the screen (the whole screen's in full screen), whose half is the protractor's radius.
    CRect windowClient;
    int windowHeight { 0 };
    // Whether the command bar's tool buttons show (not in full screen).
    bool toolButtonsShown { true };
    // The display's own pixels along one of the view's: a whole number, 1 where the view is not
    // shown enlarged by one.
    int devicePixelRatio { 1 };
};

// What an instrument may ask of the view that shows it.
class InstrumentHost {
public:
    virtual InstrumentArea Area() const = 0;
    // The device screen and the display it is shown on.
    virtual ScreenFacts Screen() const = 0;
    virtual TrueSize ScreenTrueSize() const = 0;
    virtual void SetScreenTrueSize(TrueSize size) = 0;
    // The least side of a control a finger works, in screen pixels: 0 where no finger works the
    // screen and controls keep their size.
    virtual int FingerPixels() const = 0;
    // The screen pixels that `mm` millimetres span on the display, rounded up.
    virtual int PixelsForMm(double mm) const = 0;
    // The millimetres of one screen pixel on the display, or of the reference pixel.
    virtual double ScreenPixelMm() const = 0;
    // A tap's or drag's `point` in the display's own pixels, as finely as the window system told it.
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
