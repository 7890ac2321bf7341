#pragma once

#include "platform/window/CView.h"
#include "settings/TrueSize.h"
#include "view/COverlay.h"
#include "view/EdgeSwipe.h"
#include "view/InstrumentHost.h"
#include "view/ViewMode.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class CInstrument;

// The one view: holds the display mode and the screen's true size, shows the instrument of
// the mode and routes commands, taps, keys and the hardware buttons to it.
class CGradixView : public CView, private InstrumentHost {
public:
    CGradixView();
    ~CGradixView() override;

    BOOL OnCmdMsg(UINT id) override;
    int SetMode(int mode);

    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    LRESULT OnHotKey(WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnDisplayChange(UINT nImageDepth, int cx, int cy) override;

    // Shows the desktop overlay; `closing` applies when this call creates it.
    void OpenOverlay(COverlay::Closing closing);

    int Mode() const { return m_nMode; }
    // The true size in use, as the instruments ask for it.
    TrueSize ScreenTrueSize() const override;
    static int HotKeyHeld() { return s_bHotKeyHeld; }

protected:
    void OnDraw(CDC* pDC) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

private:
    static std::span<const CommandEntry<CGradixView>> CommandMap();
    bool SwitchByCommand(UINT id);
    template<class Instrument> void Register();
    CInstrument* InstrumentFor(int mode) const;
    void LeaveFullScreen();
    bool IsFullScreen() const;
    void Tap(CPoint point);
    bool ShowsSwipeHint();
    CPoint AsDrawn(CPoint point) const;
    void FollowScreen();
    void UseTrueSize(TrueSize size);

    void OnScreenSet();
    void OnOverlay();

    CSize ScreenSize() const;
    CRect ViewClient() const;
    InstrumentArea Area() const override;
    ScreenFacts Screen() const override;
    int FingerPixels() const override;
    int PixelsForMm(double mm) const override;
    double ScreenPixelMm() const override;
    void SetScreenTrueSize(TrueSize size) override;
    CPoint DevicePoint(CPoint point) const override { return CView::DevicePoint(point); }
    void Repaint(bool now) override;
    void SwitchTo(int mode) override { SetMode(mode); }
    void StartTimer(UINT milliseconds) override;
    void StopTimer() override;
    void ShowMessage(const std::string& text) override;

    std::vector<std::unique_ptr<CInstrument>> m_instruments;
    std::unique_ptr<COverlay> m_pOverlay;
    int m_nMode { ModePicture };
    // The true size in use, whose diagonal the rulers are drawn for; the screen it was set for,
    // which a new size follows from; and the size decided at start or confirmed last.
    double m_dScreenInches { 0.0 };
    TrueSizeSource m_trueSizeSource { TrueSizeSource::Default };
    ScreenFacts m_trueSizeScreen;
    TrueSize m_statedTrueSize { CTrueSize::DefaultInches(), TrueSizeSource::Default };
    // The screen the true size and the instruments were last laid out for.
    std::optional<ScreenFacts> m_followedScreen;
    EdgeSwipe m_swipe;
    // The swipe's hint is given once a run, for its first full screen.
    bool m_bSwipeHintGiven { false };
    bool m_bSwipeHintShown { false };

    static int s_bHotKeyHeld;
};
