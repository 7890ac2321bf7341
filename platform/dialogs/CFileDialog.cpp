/*
 * Asks for an existing file in a modal window and keeps its path. DoModal creates the widget,
 * whose OK and Cancel callbacks lead to OnOK and OnCancel, and deletes it once the dialog has
 * ended. OnOK ends the dialog only for an existing file, so GetPathName is meaningful only after
 * IDOK.
 */
#include "platform/dialogs/CFileDialog.h"

#include "platform/core/Translate.h"
#include "platform/dialogs/FileDialogWidget.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/window/CWinApp.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/SystemMetrics.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

constexpr int kNoWindow = -1;

}

FileDialogWidget* CFileDialog::Window() const { return static_cast<FileDialogWidget*>(Widget()); }

BOOL CFileDialog::SetFileName(const std::string& name)
{
    if (!IsOpen() || !Window())
        return FALSE;
    Window()->TypeFileName(QString::fromStdString(name));
    return TRUE;
}

int CFileDialog::DoModal()
{
    DeviceScreen* screen = DeviceScreen::Instance();
    // A dialog already showing its window cannot be run a second time.
    if (!screen || Window())
        return kNoWindow;
    auto* window = new FileDialogWidget([this] { OnOK(); }, [this] { OnCancel(); }, screen);
    AttachWidget(window);
    window->Place(IsSmallScreen());
    // Placed again as at its start whenever the screen takes a new size.
    const int subscription = screen->Subscribe([window](DeviceScreen::Change change) {
        if (change == DeviceScreen::Change::Resized)
            window->Place(IsSmallScreen());
    });
    RunModal(window, [this, window] {
        MarkOpen(IDCANCEL);
        window->show();
        window->raise();
        if (QLineEdit* edit = window->FileNameEdit())
            edit->setFocus(Qt::OtherFocusReason);
    });
    // The subscription holds the raw window pointer, so it has to end before the window is
    // deleted; a resize in between would reach a dead widget.
    screen->Unsubscribe(subscription);
    delete Window();
    return GetResult();
}

void CFileDialog::OnOK()
{
    const QString path = Window() ? Window()->ChosenPath() : QString();
    if (!IsOpen() || path.isEmpty())
        return;
    const QFileInfo file(path);
    // Tested before existence, because a folder exists too and would otherwise be returned as the
    // chosen file.
    if (file.isDir()) {
        Window()->ShowFolder(path);
        return;
    }
    // Returning without EndDialog keeps the dialog open, so the name can be corrected.
    if (!file.exists()) {
        AfxMessageBox(FillIn(Tr("Open", "File not found: %1"), { path.toStdString() }));
        return;
    }
    // Stored as an absolute path, so it still names the same file if the working directory changes
    // later.
    m_strPathName = file.absoluteFilePath().toStdString();
    EndDialog(IDOK);
}

void CFileDialog::OnCancel()
{
    if (IsOpen())
        EndDialog(IDCANCEL);
}

void CFileDialog::InstallAsOpenFilePrompt()
{
    // Each prompt gets a new dialog, so no path is carried over from the last one. Cancel and a
    // window that could not be created both give nullopt.
    CWinApp::SetOpenFilePrompt([]() -> std::optional<std::string> {
        CFileDialog dialog;
        if (dialog.DoModal() != IDOK)
            return std::nullopt;
        return dialog.GetPathName();
    });
}
