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
    // `screen` is the screen the diagonal is stated for: on a display, the diagonal is the whole
    // display's, and the display keeps the pixel size it implies. The dialog opens on `inUse`,
    // the size the rulers are drawn for, or without one on the stored size.
    explicit CScreenSizeDlg(
        CWnd* parent = nullptr, ScreenFacts screen = {}, std::optional<TrueSize> inUse = std::nullopt);
    ~CScreenSizeDlg() override;

    BOOL OnCmdMsg(UINT id) override;

    // Runs the dialog: the true size that it stored, or nothing when it was cancelled.
    std::optional<TrueSize> Ask();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    static std::span<const CommandEntry<CScreenSizeDlg>> CommandMap();
    void OnCustomSize();
    void OnStandardSize();
    void LoadSizeInUse();
    void ChooseSize(float inches);
    float ChosenDiagonal() const;
    bool StandardSizeMeant(float inches) const;

    ScreenFacts m_screen;
    std::optional<TrueSize> m_inUse;
    std::optional<TrueSize> m_stored;
    std::optional<float> m_fScreenInches;
    int m_nSizeChoice { -1 };
    float m_fCustomInches { 0.0f };
};
