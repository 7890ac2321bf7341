#pragma once

#include "platform/core/Types.h"
#include "platform/window/CCmdTarget.h"
#include "platform/window/KeyReceiver.h"
#include "platform/window/WidgetOwner.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>

class QTimer;
class QWidget;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
// Shorter timer periods are raised to this many milliseconds, so a timer never spins.
constexpr UINT USER_TIMER_MINIMUM = 0x0A;
// The setting change a handheld's shell announces when its screen turns or changes size.
constexpr UINT SETTINGCHANGE_RESET = 0x3002;

// A window on the device screen. Geometry is in device-screen pixels; the window's
// client area starts at its top-left corner (handheld windows have no border).
class CWnd : public CCmdTarget, public KeyReceiver, public WidgetOwner {
public:
    CWnd();
    ~CWnd() override;

    static const CWnd wndTop;

    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    void GetWindowRect(CRect* rect) const;
    void GetClientRect(CRect* rect) const;
    void SetWindowText(const std::string& text);

    // Marks the whole client area invalid; the next paint erases it and draws anew.
    void Invalidate(BOOL erase = TRUE);
    // Paints at once if anything is invalid.
    void UpdateWindow();
    BOOL IsInvalid() const { return m_bInvalid; }

    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();

    // Calls OnTimer(id) every `elapse` milliseconds (at least USER_TIMER_MINIMUM) until
    // KillTimer(id); a second SetTimer with the same id restarts it. Returns id, or 0 for id 0.
    // Only the window's own OnTimer is called: the timer procedure must be null.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, std::nullptr_t timerProc);
    // FALSE when no such timer runs.
    BOOL KillTimer(UINT_PTR id);

    // Input as the platform delivers it; the defaults do nothing. A move comes only while the
    // stylus is down, with MK_LBUTTON in `flags`; OnLButtonUp ends it.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    virtual void OnTimer(UINT_PTR id);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    LRESULT OnHotKey(WPARAM wParam, LPARAM lParam) override;
    // The window's client area is now cx x cy pixels: at creation, when its frame lays it out
    // anew, when the screen takes a new size.
    void OnSize(UINT nType, int cx, int cy) override;
    // The display showing the screen changed (another display, its geometry, its pixel ratio);
    // cx x cy is its size in its own pixels, nImageDepth its bits per pixel.
    virtual void OnDisplayChange(UINT nImageDepth, int cx, int cy);
    // The shell changed a system-wide setting; SETTINGCHANGE_RESET after the screen's size changed.
    virtual void OnSettingChange(UINT uFlags, const char* lpszSection);

    // The display's own pixels along one of this window's pixels where the window system draws it
    // at a whole number above 1 of them (and no zoom enlarges it); 1 everywhere else.
    int DevicePixelRatio() const;
    // `point`, of the stylus message being handled, in those pixels: the one under the stylus as
    // finely as the window system told it, or else the top-left one of `point`'s own pixel.
    CPoint DevicePoint(CPoint point) const;

    // The platform's own widget behind this window.
    QWidget* Widget() const { return m_pWidget; }
    void AttachWidget(QWidget* widget);
    // Lets go of the widget without destroying it, for another window object to take over.
    QWidget* DetachWidget();
    // Called by the widget when it paints; clears the invalid mark.
    void PaintWidget() override { m_bInvalid = FALSE; }

protected:
    // The platform's default handling of the current message: nothing further here.
    void Default() { }

private:
    QWidget* m_pWidget { nullptr };
    std::map<UINT_PTR, std::unique_ptr<QTimer>> m_timers;
    BOOL m_bInvalid { FALSE };
};
