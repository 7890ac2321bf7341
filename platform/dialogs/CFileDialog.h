#pragma once

#include "platform/dialogs/CModalWindow.h"

#include <string>

class FileDialogWidget;

// The platform's open-file dialog, as the standard open-document command asks for a file:
// a Qt file chooser in the handheld's dialog frame, covering the work area on a small
// screen (240 pixels or less either way). OK takes an existing file; a folder is opened
// instead, and a name that is not there gets a message and keeps the dialog open.
class CFileDialog : public CModalWindow {
public:
    // Scripts type the file's name into this control, as into a dialog's edit.
    static constexpr int kFileNameId = 1152;

    // Runs the dialog modally; IDOK with GetPathName() set, or IDCANCEL; -1 without a screen.
    // An installed host driver may act on it in the person's place.
    int DoModal();
    std::string GetPathName() const { return m_strPathName; }

    FileDialogWidget* Window() const;
    // Types the file's name (control kFileNameId) as scripts do; FALSE when no window is open.
    BOOL SetFileName(const std::string& name);
    void OnOK();
    void OnCancel();

    // Makes this dialog the application's open-file prompt (CWinApp::OnFileOpen).
    static void InstallAsOpenFilePrompt();

private:
    std::string m_strPathName;
};
