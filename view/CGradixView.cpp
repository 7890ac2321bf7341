#include "view/CGradixView.h"

#include "dialogs/CScreenSizeDlg.h"
#include "platform/core/Translate.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CurrentDisplay.h"
#include "platform/window/HotKeys.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/TouchTarget.h"
#include "res/resource.h"
#include "view/CCalibrationInstrument.h"
#include "view/CDiagonalRulerInstrument.h"
#include "view/CLevelInstrument.h"
#include "view/CMeasurementInstrument.h"
#include "view/CPictureInstrument.h"
#include "view/CProtractorInstrument.h"
#include "view/CStraightRulerInstrument.h"
#include "view/CTiltSightInstrument.h"

#include <algorithm>
#include <cstdint>
#include <optional>

int CGradixView::s_bHotKeyHeld = 0;

namespace {

constexpr UINT kHotKeyModifiers = MOD_WIN | MOD_KEYUP;
constexpr UINT kHardwareButtons[] = { VK_APP1, VK_APP2, VK_APP3, VK_APP4 };
// The one timer the shown instrument may run.
constexpr UINT_PTR kInstrumentTimer = 1;
// Where a finger works the screen, a swipe down from the top edge leaves full screen, as a
// phone's own full-screen apps do; the first full screen of a run says so for a while.
constexpr double kSwipeEdgeMm = 3.0;
constexpr double kSwipeDistanceMm = 5.0;
constexpr UINT_PTR kHintTimer = 2;
constexpr UINT kHintMilliseconds = 2000;
constexpr char kSwipeHint[] = TR_NOOP("View", "Swipe down here to leave full screen");
constexpr int kHintMargin = 2;
constexpr int kHintHeight = 16;
constexpr int kHintBand = kHintHeight + 2 * kHintMargin;

// The commands that show an instrument, once it is ready.
struct ModeCommand {
    UINT id;
    int mode;
};

constexpr ModeCommand kModeCommands[] = {
    { IDM_RULER, ModeRuler },
    { IDM_PROTRACTOR, ModeProtractor },
    { IDM_DIAGONAL_RULER, ModeDiagonalRuler },
    { IDM_CALIBRATE, ModeCalibrate },
    { IDM_MEASURE, ModeMeasure },
    { IDM_MEASURE_AGAIN, ModeMeasure },
    { IDM_TILT_SIGHT, ModeTiltSight },
    { IDM_LEVEL, ModeLevel },
};

}

CGradixView::CGradixView()
{
    Register<CStraightRulerInstrument>();
    Register<CProtractorInstrument>();
    Register<CPictureInstrument>();
    Register<CMeasurementInstrument>();
    Register<CDiagonalRulerInstrument>();
    Register<CCalibrationInstrument>();
    Register<CTiltSightInstrument>();
    Register<CLevelInstrument>();
    SetScreenTrueSize(CTrueSize::Decide(Screen()));
}

CGradixView::~CGradixView() = default;

template<class Instrument> void CGradixView::Register()
{
    m_instruments.push_back(std::make_unique<Instrument>(static_cast<InstrumentHost&>(*this)));
}

CInstrument* CGradixView::InstrumentFor(int mode) const
{
    const auto found
        = std::ranges::find_if(m_instruments, [mode](const auto& instrument) { return instrument->Mode() == mode; });
    return found == m_instruments.end() ? nullptr : found->get();
}

std::span<const CommandEntry<CGradixView>> CGradixView::CommandMap()
{
    static constexpr CommandEntry<CGradixView> map[] = {
        { IDM_SCREEN_SET, &CGradixView::OnScreenSet },
        { IDM_OVERLAY, &CGradixView::OnOverlay },
    };
    return map;
}

BOOL CGradixView::OnCmdMsg(UINT id)
{
    return SwitchByCommand(id) || DispatchCommand(this, CommandMap(), id) || CView::OnCmdMsg(id);
}

// The one way into a mode: the instrument readies itself, then the mode changes.
bool CGradixView::SwitchByCommand(UINT id)
{
    const auto found = std::ranges::find(kModeCommands, id, &ModeCommand::id);
    if (found == std::end(kModeCommands))
        return false;
    if (InstrumentFor(found->mode)->Prepare(id))
        SetMode(found->mode);
    Invalidate();
    return true;
}

// The one place a mode changes: the instrument shown before is told first, then the new one.
int CGradixView::SetMode(int mode)
{
    const int previous = m_nMode;
    if (CInstrument* leaving = InstrumentFor(previous))
        leaving->OnLeave();
    m_nMode = mode;
    if (CInstrument* entering = InstrumentFor(mode))
        entering->OnEnter(previous);
    return 1;
}

// While the hint shows, the screen's drawing moves down below it, so that it covers nothing.
void CGradixView::OnDraw(CDC* pDC)
{
    const bool hint = ShowsSwipeHint();
    if (hint)
        pDC->SetViewportOrg(0, kHintBand);
    if (CInstrument* instrument = InstrumentFor(m_nMode))
        instrument->Draw(*pDC);
    pDC->SetViewportOrg(0, 0);
    if (!hint)
        return;
    CRect rect { kHintMargin, kHintMargin, ViewClient().right, kHintMargin + kHintHeight };
    pDC->SetTextColor(pDC->Colours().ink);
    pDC->DrawText(Tr("View", kSwipeHint), &rect, DT_SINGLELINE);
}

// While the hint shows, a point of the view is above the same point of the drawing by the hint's band.
CPoint CGradixView::AsDrawn(CPoint point) const
{
    return m_bSwipeHintShown && IsFullScreen() ? CPoint { point.x, point.y - kHintBand } : point;
}

// The hint's two seconds start with the first paint of full screen, when the user first sees it.
bool CGradixView::ShowsSwipeHint()
{
    if (!IsFullScreen() || TouchTargetPixels() == 0)
        return false;
    if (!m_bSwipeHintGiven) {
        m_bSwipeHintGiven = true;
        m_bSwipeHintShown = true;
        SetTimer(kHintTimer, kHintMilliseconds, nullptr);
    }
    return m_bSwipeHintShown;
}

void CGradixView::OnOverlay() { OpenOverlay(COverlay::Closing::KeepsProgram); }

// One overlay for the run: opened again, it shows where and as it was left.
void CGradixView::OpenOverlay(COverlay::Closing closing)
{
    if (!m_pOverlay)
        m_pOverlay = std::make_unique<COverlay>(closing, [this] { return ScreenSize(); });
    m_pOverlay->Open();
}

void CGradixView::OnScreenSet()
{
    const ScreenFacts screen = Screen();
    const std::optional<TrueSize> stored = CScreenSizeDlg(nullptr, screen, ScreenTrueSize()).Ask();
    if (!stored)
        return;
    // Followed: the window may have been resized while the dialog was open.
    SetScreenTrueSize(CTrueSize::Follow(Screen(), screen, *stored, *stored));
    Repaint(true);
}

void CGradixView::OnLButtonDown(UINT flags, CPoint point)
{
    const bool swipe
        = IsFullScreen() && TouchTargetPixels() > 0 && m_swipe.Press(point, TouchPixelsForMm(kSwipeEdgeMm));
    if (!swipe)
        Tap(point);
    CView::OnLButtonDown(flags, point);
}

// A tap that the instrument shown has no use for aims the protractor.
void CGradixView::Tap(CPoint point)
{
    point = AsDrawn(point);
    CInstrument* instrument = InstrumentFor(m_nMode);
    if (!instrument || !instrument->OnTap(point))
        InstrumentFor(ModeProtractor)->OnTap(point);
}

void CGradixView::OnMouseMove(UINT flags, CPoint point)
{
    if (m_swipe.Holds()) {
        if (m_swipe.Move(point, TouchPixelsForMm(kSwipeDistanceMm)))
            LeaveFullScreen();
    } else if (CInstrument* instrument = InstrumentFor(m_nMode); instrument && (flags & MK_LBUTTON)) {
        instrument->OnDrag(AsDrawn(point));
    }
    CView::OnMouseMove(flags, point);
}

// A press at the top edge that never became a swipe is a tap after all, made where it began.
void CGradixView::OnLButtonUp(UINT flags, CPoint point)
{
    const bool held = m_swipe.Holds();
    if (const std::optional<CPoint> press = m_swipe.Lift(); held && press)
        Tap(*press);
    if (CInstrument* instrument = InstrumentFor(m_nMode))
        instrument->OnLift();
    CView::OnLButtonUp(flags, point);
}

void CGradixView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (CInstrument* instrument = InstrumentFor(m_nMode); instrument && instrument->OnKeyDown(nChar))
        Repaint(true);
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGradixView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CInstrument* instrument = InstrumentFor(m_nMode);
    if (!instrument || !instrument->OnKeyUp(nChar))
        LeaveFullScreen();
    CView::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CGradixView::LeaveFullScreen()
{
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->IsFullScreen())
        frame->LeaveFullScreen();
}

bool CGradixView::IsFullScreen() const
{
    const CFrameWnd* frame = GetParentFrame();
    return frame && frame->IsFullScreen();
}

// A held button repeats its press; only the first press and the release are passed on.
LRESULT CGradixView::OnHotKey(WPARAM, LPARAM lParam)
{
    const UINT virtualKey = static_cast<UINT>((static_cast<std::uintptr_t>(lParam) >> 16) & 0xFFFF);
    const UINT modifiers = static_cast<UINT>(lParam & 0xFFFF);
    if (!s_bHotKeyHeld) {
        OnKeyDown(virtualKey, 1, 0);
        s_bHotKeyHeld = 1;
    } else if (modifiers & MOD_KEYUP) {
        OnKeyUp(virtualKey, 1, 0);
        s_bHotKeyHeld = 0;
    }
    return 0;
}

void CGradixView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    for (int id = 1; id <= 4; ++id) {
        if (bActivate)
            RegisterHotKey(this, id, kHotKeyModifiers, kHardwareButtons[id - 1]);
        else
            UnregisterHotKey(this, id);
    }
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

CSize CGradixView::ScreenSize() const { return { GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) }; }

// The main window's rectangles come from the frame, or stand in as the screen and the view
// where the view has no frame.
InstrumentArea CGradixView::Area() const
{
    const CSize screen = ScreenSize();
    InstrumentArea area { ViewClient(), screen, ViewClient(), screen.cy, !IsFullScreen(), CView::DevicePixelRatio() };
    if (const CFrameWnd* frame = GetParentFrame()) {
        area.windowHeight = frame->ScreenArea().Height();
        frame->GetClientRect(&area.windowClient);
    }
    return area;
}

ScreenFacts CGradixView::Screen() const
{
    const CSize size = ScreenSize();
    return { size.cx, size.cy, CurrentDisplayFacts(), DeviceScreenIsTheDisplay() };
}

// A new size, or another display, can change the true size and the size a finger needs;
// every instrument lays out anew.
void CGradixView::FollowScreen()
{
    // The view also changes size when the frame goes full screen, which leaves the screen as it
    // was: nothing is decided again, and a calibration in progress keeps its card.
    const ScreenFacts screen = Screen();
    if (m_followedScreen == screen)
        return;
    m_followedScreen = screen;
    UseTrueSize(CTrueSize::Follow(screen, m_trueSizeScreen, ScreenTrueSize(), m_statedTrueSize));
    for (const auto& instrument : m_instruments)
        instrument->OnResize();
    Invalidate();
}

void CGradixView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    FollowScreen();
}

void CGradixView::OnDisplayChange(UINT nImageDepth, int cx, int cy)
{
    CView::OnDisplayChange(nImageDepth, cx, cy);
    FollowScreen();
}

TrueSize CGradixView::ScreenTrueSize() const { return { m_dScreenInches, m_trueSizeSource }; }

int CGradixView::FingerPixels() const { return TouchTargetPixels(); }

int CGradixView::PixelsForMm(double mm) const { return TouchPixelsForMm(mm); }

double CGradixView::ScreenPixelMm() const
{
    return TouchTarget::DevicePixelMm(
        m_trueSizeScreen.display, CTrueSize::RecordedPitch(ScreenTrueSize(), m_trueSizeScreen));
}

void CGradixView::SetScreenTrueSize(TrueSize size)
{
    m_statedTrueSize = size;
    UseTrueSize(size);
}

void CGradixView::UseTrueSize(TrueSize size)
{
    m_dScreenInches = size.inches;
    m_trueSizeSource = size.source;
    m_trueSizeScreen = Screen();
    // A finger's size in pixels follows the display's own pixel, as exact as the size in use.
    TouchTarget::Follow(m_trueSizeScreen.display, CTrueSize::RecordedPitch(size, m_trueSizeScreen));
}

CRect CGradixView::ViewClient() const
{
    CRect client;
    GetClientRect(&client);
    return client;
}

void CGradixView::StartTimer(UINT milliseconds) { SetTimer(kInstrumentTimer, milliseconds, nullptr); }

void CGradixView::StopTimer() { KillTimer(kInstrumentTimer); }

void CGradixView::ShowMessage(const std::string& text) { AfxMessageBox(text); }

void CGradixView::OnTimer(UINT_PTR id)
{
    if (id == kHintTimer) {
        KillTimer(kHintTimer);
        m_bSwipeHintShown = false;
        Invalidate();
        return;
    }
    if (CInstrument* instrument = InstrumentFor(m_nMode); instrument && id == kInstrumentTimer)
        instrument->OnTimer();
}

void CGradixView::Repaint(bool now)
{
    Invalidate();
    if (now)
        UpdateWindow();
}
