/*
 * Shows the About box modally from a dialog object that lives for one call of Run, and centres it
 * once the base class has initialised it.
 */
#include "dialogs/CAboutDlg.h"

#include "dialogs/AboutDlgIds.h"

CAboutDlg::CAboutDlg()
    : CAdaptiveDialog(IDD_ABOUTBOX)
{
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::Run()
{
    CAboutDlg dialog;
    dialog.DoModal();
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) { CAdaptiveDialog::DoDataExchange(pDX); }

BOOL CAboutDlg::OnInitDialog()
{
    CAdaptiveDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}
