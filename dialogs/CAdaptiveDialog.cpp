/*
 * Decides whether a dialog fills the screen by asking IsSmallScreen when it is constructed, when
 * it is initialised and when a setting changes.
 */
#include "dialogs/CAdaptiveDialog.h"

#include "dialogs/DialogTemplates.h"
#include "platform/window/SystemMetrics.h"

CAdaptiveDialog::CAdaptiveDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent)
{
    RegisterDialogTemplates();
    m_bFullScreen = IsSmallScreen() ? TRUE : FALSE;
}

CAdaptiveDialog::CAdaptiveDialog(UINT templateId)
    : CAdaptiveDialog(templateId, nullptr)
{
}

CAdaptiveDialog::~CAdaptiveDialog() = default;

void CAdaptiveDialog::DoDataExchange(CDataExchange*) { }

BOOL CAdaptiveDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Asked again because the screen may have changed since the constructor ran.
    if (IsSmallScreen()) {
        m_bFullScreen = TRUE;
    } else {
        m_bFullScreen = FALSE;
        HideCommandBar();
    }
    return TRUE;
}

void CAdaptiveDialog::OnSettingChange(UINT uFlags, const char* lpszSection)
{
    // Updated before the base class handles the change, so that it works with the new answer.
    m_bFullScreen = IsSmallScreen() ? TRUE : FALSE;
    CDialog::OnSettingChange(uFlags, lpszSection);
}
