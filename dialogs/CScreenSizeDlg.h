#pragma once

#include "dialogs/CAdaptiveDialog.h"

#include <span>

// Lets the user state the screen's diagonal: one of four standard sizes or a custom one
// of 2 up to (not including) 16 inches. On OK it stores the value as "ScreenSize" and
// leaves it in m_fScreenInches for the view.
class CScreenSizeDlg : public CAdaptiveDialog {
public:
    explicit CScreenSizeDlg(CWnd* parent = nullptr);
    ~CScreenSizeDlg() override;

    BOOL OnCmdMsg(UINT id) override;

    // The confirmed diagonal in inches; meaningful only after DoModal returned IDOK.
    float m_fScreenInches { 0.0f };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    static std::span<const CommandEntry<CScreenSizeDlg>> CommandMap();
    void OnCustomSize();
    void OnStandardSize();
    void LoadStoredSize();
    void ChooseSize(float inches);
    float ChosenDiagonal() const;

    int m_nSizeChoice { -1 };
    float m_fCustomInches { 0.0f };
};
