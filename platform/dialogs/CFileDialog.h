#pragma once

#include "platform/window/CWnd.h"

#include <string>

class FileDialogWidget;
class ModalLoop;

// The platform's open-file dialog, as the standard open-document command asks for a file:
// a Qt file chooser in the handheld's dialog frame, covering the work area on a small
// screen (240 pixels or less either way). OK takes an existing file; a folder is opened
// instead, and a name that is not there gets a message and keeps the dialog open.
class CFileDialog : public CWnd {
public:
    // Scripts type the file's name into this control, as into a dialog's edit.
    static constexpr int kFileNameId = 1152;

    // Runs the dialog modally; IDOK with GetPathName() set, or IDCANCEL; -1 without a screen.
    // An installed host driver may act on it in the person's place.
    int DoModal();
    std::string GetPathName() const { return m_strPathName; }

    BOOL IsOpen() const { return m_bOpen; }
    int GetResult() const { return m_nResult; }
    FileDialogWidget* Window() const;
    // Types the file's name (control kFileNameId) as scripts do; FALSE when no window is open.
    BOOL SetFileName(const std::string& name);
    void OnOK();
    void OnCancel();

    // Makes this dialog the application's open-file prompt (CWinApp::OnFileOpen).
    static void InstallAsOpenFilePrompt();

private:
    void EndDialog(int result);

    ModalLoop* m_pModal { nullptr };
    BOOL m_bOpen { FALSE };
    int m_nResult { 0 };
    std::string m_strPathName;
};
