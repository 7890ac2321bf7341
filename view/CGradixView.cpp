#include "view/CGradixView.h"

#include "dialogs/CConfigureDlg.h"
#include "dialogs/CScreenSizeDlg.h"
#include "measure/CMeasurementScreen.h"
#include "measure/CMeasurementSetup.h"
#include "platform/core/KeyCodes.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CWinApp.h"
#include "platform/window/HotKeys.h"
#include "platform/window/SystemMetrics.h"
#include "res/resource.h"
#include "scales/CCalibrationScreen.h"
#include "scales/CDiagonalRuler.h"
#include "scales/CPictureScreen.h"
#include "scales/CProtractor.h"
#include "scales/CStraightRuler.h"
#include "settings/CSettingsStore.h"

#include <optional>

int CGradixView::s_bHotKeyHeld = 0;

namespace {

constexpr CPoint kFirstRay { 100, 47 };
constexpr UINT kHotKeyModifiers = MOD_WIN | MOD_KEYUP;
constexpr UINT kHardwareButtons[] = { VK_APP1, VK_APP2, VK_APP3, VK_APP4 };

bool IsDirectionKey(UINT key) { return key >= VK_LEFT && key <= VK_DOWN; }

CFrameWnd* MainFrame() { return dynamic_cast<CFrameWnd*>(AfxGetMainWnd()); }

}

CGradixView::CGradixView()
    // Before the first tap the protractor shows a ray 45 degrees up on the usual screen.
    : m_ptLastTap(kFirstRay)
{
    ReadScreenSize();
    m_nMode = ModePicture;
}

void CGradixView::ReadScreenSize()
{
    const std::optional<float> stored = CSettingsStore().LoadScreenSize();
    m_dScreenInches = stored ? static_cast<double>(*stored) : CSettingsStore::kDefaultScreenInches;
}

std::span<const CommandEntry<CGradixView>> CGradixView::CommandMap()
{
    static constexpr CommandEntry<CGradixView> map[] = {
        { IDM_RULER, &CGradixView::OnRuler },
        { IDM_PROTRACTOR, &CGradixView::OnProtractor },
        { IDM_DIAGONAL_RULER, &CGradixView::OnDiagonalRuler },
        { IDM_MEASURE, &CGradixView::OnMeasure },
        { IDM_MEASURE_AGAIN, &CGradixView::OnMeasureAgain },
        { IDM_SCREEN_SET, &CGradixView::OnScreenSet },
        { IDM_CALIBRATE, &CGradixView::OnCalibrate },
    };
    return map;
}

BOOL CGradixView::OnCmdMsg(UINT id) { return DispatchCommand(this, CommandMap(), id) || CView::OnCmdMsg(id); }

int CGradixView::SetMode(int mode)
{
    // Leaving the calibration by any other way than OK or Cancel drops it unsaved.
    if (mode != ModeCalibrate)
        m_calibration.reset();
    m_nMode = mode;
    return 1;
}

void CGradixView::OnDraw(CDC* pDC)
{
    switch (m_nMode) {
    case ModeRuler:
        DrawStraightRuler(pDC);
        break;
    case ModeProtractor:
        DrawProtractor(pDC);
        break;
    case ModePicture:
        DrawPicture(pDC);
        break;
    case ModeMeasure:
        DrawMeasurement(pDC);
        break;
    case ModeDiagonalRuler:
        DrawDiagonalRuler(pDC);
        break;
    case ModeCalibrate:
        DrawCalibration(pDC);
        break;
    default:
        break;
    }
}

void CGradixView::DrawStraightRuler(CDC* pDC)
{
    CStraightRuler::Draw(*pDC, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), m_dScreenInches);
}

void CGradixView::DrawDiagonalRuler(CDC* pDC)
{
    CDiagonalRuler::Draw(*pDC, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), m_dScreenInches);
}

// The protractor's radius is half the main window's height, or half the screen's in full screen.
void CGradixView::DrawProtractor(CDC* pDC)
{
    const CFrameWnd* frame = MainFrame();
    const int radius = (frame ? frame->ScreenArea().Height() : GetSystemMetrics(SM_CYSCREEN)) / 2;
    CProtractor::Draw(*pDC, GetSystemMetrics(SM_CXSCREEN), radius, m_ptLastTap);
}

// The start picture fills the main frame's client area, not only the view's.
void CGradixView::DrawPicture(CDC* pDC)
{
    CRect client;
    if (CWnd* frame = AfxGetMainWnd())
        frame->GetClientRect(&client);
    else
        GetClientRect(&client);
    CPictureScreen::Draw(*pDC, CSettingsStore::GetProgramDirectory() + CPictureScreen::kPictureFileName, client.Width(),
        client.Height());
}

void CGradixView::DrawMeasurement(CDC* pDC)
{
    CMeasurementScreen(m_solver, m_settings).Draw(*pDC, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void CGradixView::OnRuler()
{
    SetMode(ModeRuler);
    Invalidate();
}

void CGradixView::OnProtractor()
{
    SetMode(ModeProtractor);
    Invalidate();
}

void CGradixView::OnDiagonalRuler()
{
    SetMode(ModeDiagonalRuler);
    Invalidate();
}

void CGradixView::OnMeasure()
{
    CConfigureDlg dialog(nullptr);
    if (dialog.DoModal() == IDOK) {
        SetMode(ModeMeasure);
        CSettingsStore store;
        store.LoadMountainSettings(m_settings);
        // The known length comes from the dialog, not from the record just reloaded.
        MountainSettings setup = m_settings;
        setup.MountainMethod = dialog.Known();
        setup.MountainHeight = dialog.m_dInputHeight;
        setup.MountainDistance = dialog.m_dInputDistance;
        StartMeasurement(setup);
    }
    Invalidate();
}

void CGradixView::OnMeasureAgain()
{
    CSettingsStore store;
    store.LoadMountainSettings(m_settings);
    StartMeasurement(m_settings);
    SetMode(ModeMeasure);
    Invalidate();
}

void CGradixView::StartMeasurement(const MountainSettings& setup)
{
    CMeasurementSetup::StartFromSettings(m_solver, setup, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void CGradixView::OnScreenSet()
{
    CScreenSizeDlg dialog(nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    m_dScreenInches = static_cast<double>(dialog.m_fScreenInches);
    Invalidate();
    UpdateWindow();
}

void CGradixView::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_nMode == ModeCalibrate && m_calibration) {
        OnCalibrationTap(point);
    } else if (m_nMode == ModeMeasure) {
        CMeasurementScreen(m_solver, m_settings).OnTap(point);
        Invalidate();
    } else {
        m_ptLastTap = point;
        Invalidate();
    }
    CView::OnLButtonDown(flags, point);
}

void CGradixView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_nMode == ModeCalibrate && m_calibration && OnCalibrationKey(nChar)) {
        Invalidate();
        UpdateWindow();
    } else if (m_nMode == ModeMeasure && IsDirectionKey(nChar)) {
        CMeasurementScreen(m_solver, m_settings).OnDirectionKey(nChar);
        Invalidate();
        UpdateWindow();
    }
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGradixView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if ((m_nMode == ModeMeasure || m_nMode == ModeCalibrate) && IsDirectionKey(nChar)) {
        CView::OnKeyUp(nChar, nRepCnt, nFlags);
        return;
    }
    if (m_nMode == ModeMeasure && nChar == VK_APP2) {
        CMeasurementScreen(m_solver, m_settings).OnUndo();
        Invalidate();
        CView::OnKeyUp(nChar, nRepCnt, nFlags);
        return;
    }
    LeaveFullScreen();
    CView::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CGradixView::LeaveFullScreen()
{
    if (CFrameWnd* frame = MainFrame(); frame && frame->IsFullScreen())
        frame->LeaveFullScreen();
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

void CGradixView::OnCalibrate()
{
    if (m_nMode != ModeCalibrate)
        m_nModeBeforeCalibration = m_nMode;
    CRect client;
    GetClientRect(&client);
    m_calibration.emplace(
        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), client.Width(), m_dScreenInches);
    SetMode(ModeCalibrate);
    Invalidate();
}

void CGradixView::DrawCalibration(CDC* pDC)
{
    if (!m_calibration)
        return;
    CRect client;
    GetClientRect(&client);
    CCalibrationScreen::Draw(*pDC, *m_calibration, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
        client.Width(), client.Height());
}

void CGradixView::OnCalibrationTap(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    switch (CCalibrationScreen::ControlAt(point, client.Width(), client.Height())) {
    case CCalibrationScreen::Control::Ok:
        ConfirmCalibration();
        break;
    case CCalibrationScreen::Control::Cancel:
        EndCalibration();
        break;
    case CCalibrationScreen::Control::None:
        m_calibration->SetCardWidth(point.x);
        Invalidate();
        break;
    }
}

// FALSE for a key the calibration does not use.
bool CGradixView::OnCalibrationKey(UINT key)
{
    constexpr int kFineStep = 1;
    constexpr int kCoarseStep = 10;
    switch (key) {
    case VK_RIGHT:
        m_calibration->Nudge(kFineStep);
        return true;
    case VK_LEFT:
        m_calibration->Nudge(-kFineStep);
        return true;
    case VK_UP:
        m_calibration->Nudge(kCoarseStep);
        return true;
    case VK_DOWN:
        m_calibration->Nudge(-kCoarseStep);
        return true;
    case VK_RETURN:
        ConfirmCalibration();
        return true;
    case VK_ESCAPE:
        EndCalibration();
        return true;
    default:
        return false;
    }
}

// Stored as the Screen size dialog stores its value, then used as the stored float reads back.
void CGradixView::ConfirmCalibration()
{
    const float diagonal = m_calibration->StoredDiagonal();
    if (!CSettingsStore().SaveScreenSize(diagonal)) {
        AfxMessageBox(CSettingsStore::kSaveFailureText);
        return;
    }
    m_dScreenInches = static_cast<double>(diagonal);
    EndCalibration();
}

void CGradixView::EndCalibration()
{
    SetMode(m_nModeBeforeCalibration);
    Invalidate();
    UpdateWindow();
}
