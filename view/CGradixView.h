#pragma once

#include "measure/CSightSolver.h"
#include "platform/window/CView.h"
#include "scales/CardCalibration.h"
#include "settings/MountainSettings.h"

#include <optional>
#include <span>

enum ViewMode : int {
    ModeRuler = 1,
    ModeProtractor = 2,
    ModePicture = 3,
    ModeMeasure = 4,
    ModeDiagonalRuler = 5,
    ModeCalibrate = 6,
};

// The one view: holds the display mode, the screen diagonal, the last tapped point, the
// sight-line solver and the measurement settings; paints the current mode and routes input.
class CGradixView : public CView {
public:
    CGradixView();

    BOOL OnCmdMsg(UINT id) override;
    int SetMode(int mode);

    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    LRESULT OnHotKey(WPARAM wParam, LPARAM lParam) override;

    int Mode() const { return m_nMode; }
    double ScreenInches() const { return m_dScreenInches; }
    CPoint LastTap() const { return m_ptLastTap; }
    static int HotKeyHeld() { return s_bHotKeyHeld; }

protected:
    void OnDraw(CDC* pDC) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

private:
    static std::span<const CommandEntry<CGradixView>> CommandMap();
    void ReadScreenSize();
    void LeaveFullScreen();

    void DrawStraightRuler(CDC* pDC);
    void DrawProtractor(CDC* pDC);
    void DrawPicture(CDC* pDC);
    void DrawMeasurement(CDC* pDC);
    void DrawDiagonalRuler(CDC* pDC);
    void DrawCalibration(CDC* pDC);

    void OnRuler();
    void OnProtractor();
    void OnDiagonalRuler();
    void OnMeasure();
    void OnMeasureAgain();
    void OnScreenSet();
    void OnCalibrate();
    void OnCalibrationTap(CPoint point);
    bool OnCalibrationKey(UINT key);
    void ConfirmCalibration();
    void EndCalibration();
    void StartMeasurement(const MountainSettings& setup);

    CSightSolver m_solver;
    int m_nMode { ModePicture };
    CPoint m_ptLastTap;
    double m_dScreenInches { 0.0 };
    MountainSettings m_settings;
    // While calibrating: the card being fitted and the mode to return to.
    std::optional<CardCalibration> m_calibration;
    int m_nModeBeforeCalibration { ModePicture };

    static int s_bHotKeyHeld;
};
