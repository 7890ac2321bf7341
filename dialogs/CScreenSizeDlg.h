#pragma once

#include "dialogs/CAdaptiveDialog.h"
#include "settings/TrueSize.h"

#include <optional>
#include <span>

// Lets the user state the screen's diagonal: one of four standard sizes or a custom one
// of 2 up to (not including) 16 inches. On OK it stores the value as "ScreenSize" and
// hands it back.
class CScreenSizeDlg : public CAdaptiveDialog {
public:
    // `screen` is the screen the diagonal is stated for; a display it is shown on also keeps
    // the pixel size the diagonal implies.
    explicit CScreenSizeDlg(CWnd* parent = nullptr, ScreenFacts screen = {});
    ~CScreenSizeDlg() override;

    BOOL OnCmdMsg(UINT id) override;

    // Runs the dialog: the diagonal in inches that it stored, or nothing when it was cancelled.
    std::optional<float> Ask();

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

    ScreenFacts m_screen;
    std::optional<float> m_fScreenInches;
    int m_nSizeChoice { -1 };
    float m_fCustomInches { 0.0f };
};
