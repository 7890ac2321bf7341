#pragma once

#include "dialogs/CAdaptiveDialog.h"
#include "platform/dialogs/CComboBox.h"
#include "platform/dialogs/CStatic.h"
#include "settings/MountainSettings.h"

#include <optional>
#include <span>

// The measurement set-up: which length is known (height or distance), that length and its
// unit, the result unit, and automatic or manual sight-line angles. Opens on the stored
// settings and saves all of them on OK.
class CConfigureDlg : public CAdaptiveDialog {
public:
    explicit CConfigureDlg(CWnd* parent = nullptr);
    ~CConfigureDlg() override;

    BOOL OnCmdMsg(UINT id) override;

    // Runs the dialog: the settings it stored, or nothing when it was cancelled.
    std::optional<MountainSettings> Ask();

private:
    KnownLength Known() const { return static_cast<KnownLength>(m_nMethod); }

    CComboBox m_cbResultUnit;
    CComboBox m_cbDistanceUnit;
    CComboBox m_cbHeightUnit;
    CStatic m_picMethod;
    std::optional<MountainSettings> m_confirmed;
    double m_dInputDistance { 0.0 };
    double m_dInputHeight { 0.0 };
    int m_nMethod { -1 };
    int m_nAngleMethod { -1 };
    double m_dAngleBottom { 0.0 };
    double m_dAngleTop { 0.0 };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    static std::span<const CommandEntry<CConfigureDlg>> CommandMap();
    void OnDistanceFromHeight();
    void OnHeightFromDistance();
    void OnAutoAngle();
    void OnManualAngle();
    void FillUnitLists();
    void EnableItem(int id, BOOL enable);
    void ShowDiagram(UINT bitmapId);
};
