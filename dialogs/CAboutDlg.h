#pragma once

#include "dialogs/CAdaptiveDialog.h"

// The About box: the program's icon, title and version, a logo and four lines of help.
// It has no buttons of its own and closes with the OK button in its caption.
class CAboutDlg : public CAdaptiveDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    // The handlers of "About and Help" (104) and of the application's About command
    // (57664): run the box modally and ignore the result.
    static void Run();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
