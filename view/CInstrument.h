#pragma once

#include "platform/core/KeyCodes.h"
#include "platform/core/Types.h"
#include "view/InstrumentHost.h"

class CDC;

// One display mode of the view: it draws itself and takes the input the view routes to it.
// The defaults leave an input to the view's own handling.
class CInstrument {
public:
    explicit CInstrument(InstrumentHost& host)
        : m_host(host)
    {
    }
    virtual ~CInstrument() = default;

    virtual int Mode() const = 0;
    // Readies the instrument to be shown by `command`, asking the user first where it must;
    // false keeps the mode shown now.
    virtual bool Prepare(UINT command)
    {
        (void)command;
        return true;
    }
    // `previousMode` is the mode shown before, this one's own when it is chosen again.
    virtual void OnEnter(int previousMode) { (void)previousMode; }
    virtual void OnLeave() { }
    // The device screen took a new size, or moved to another display.
    virtual void OnResize() { }
    virtual void Draw(CDC& dc) = 0;
    // false when the instrument has no use for taps.
    virtual bool OnTap(CPoint point)
    {
        (void)point;
        return false;
    }
    // The stylus moved while down after a tap, and was lifted.
    virtual void OnDrag(CPoint point) { (void)point; }
    virtual void OnLift() { }
    // true when the key was the instrument's; the view then repaints at once.
    virtual bool OnKeyDown(UINT key)
    {
        (void)key;
        return false;
    }
    // true when the release was the instrument's; any other release leaves full screen.
    virtual bool OnKeyUp(UINT key)
    {
        (void)key;
        return false;
    }
    // The timer the instrument started through its host has run out again.
    virtual void OnTimer() { }

protected:
    InstrumentHost& Host() const { return m_host; }
    static bool IsDirectionKey(UINT key) { return key >= VK_LEFT && key <= VK_DOWN; }

private:
    InstrumentHost& m_host;
};
