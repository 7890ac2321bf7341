#pragma once

#include "platform/dialogs/CDialog.h"

// Base of the program's dialogs: full screen on a small screen (240 pixels or less in
// either dimension), otherwise an ordinary dialog of its template's size.
class CAdaptiveDialog : public CDialog {
public:
    CAdaptiveDialog(UINT templateId, CWnd* parent);
    explicit CAdaptiveDialog(UINT templateId);
    ~CAdaptiveDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // A screen that changed size is judged again, as a dialog opened on it would be.
    void OnSettingChange(UINT uFlags, const char* lpszSection) override;
};
