#include "platform/dialogs/CFileDialog.h"

#include "platform/dialogs/FileDialogWidget.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/window/CWinApp.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/HostDriver.h"
#include "platform/window/ModalLoop.h"
#include "platform/window/SystemMetrics.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

constexpr int kNoWindow = -1;
constexpr int kSmallScreenSide = 240;

bool IsSmallScreen()
{
    return GetSystemMetrics(SM_CYSCREEN) <= kSmallScreenSide || GetSystemMetrics(SM_CXSCREEN) <= kSmallScreenSide;
}

}

FileDialogWidget* CFileDialog::Window() const { return static_cast<FileDialogWidget*>(Widget()); }

BOOL CFileDialog::SetFileName(const std::string& name)
{
    if (!m_bOpen || !Window())
        return FALSE;
    Window()->TypeFileName(QString::fromStdString(name));
    return TRUE;
}

int CFileDialog::DoModal()
{
    DeviceScreen* screen = DeviceScreen::Instance();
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
    m_bOpen = TRUE;
    m_nResult = IDCANCEL;
    {
        ModalLoop modal(window);
        m_pModal = &modal;
        window->show();
        window->raise();
        if (QLineEdit* edit = window->FileNameEdit())
            edit->setFocus(Qt::OtherFocusReason);
        HostDriver* driver = HostDriver::Installed();
        if (!driver || !driver->RunModal(*this, [this] { return IsOpen() == TRUE; }))
            modal.Run();
        m_pModal = nullptr;
    }
    if (m_bOpen)
        EndDialog(IDCANCEL);
    screen->Unsubscribe(subscription);
    delete Window();
    return m_nResult;
}

void CFileDialog::OnOK()
{
    const QString path = Window() ? Window()->ChosenPath() : QString();
    if (!m_bOpen || path.isEmpty())
        return;
    const QFileInfo file(path);
    if (file.isDir()) {
        Window()->ShowFolder(path);
        return;
    }
    if (!file.exists()) {
        AfxMessageBox("File not found: " + path.toStdString());
        return;
    }
    m_strPathName = file.absoluteFilePath().toStdString();
    EndDialog(IDOK);
}

void CFileDialog::OnCancel()
{
    if (m_bOpen)
        EndDialog(IDCANCEL);
}

void CFileDialog::EndDialog(int result)
{
    m_nResult = result;
    m_bOpen = FALSE;
    if (Window())
        Window()->hide();
    if (m_pModal)
        m_pModal->Quit();
}

void CFileDialog::InstallAsOpenFilePrompt()
{
    CWinApp::SetOpenFilePrompt([]() -> std::optional<std::string> {
        CFileDialog dialog;
        if (dialog.DoModal() != IDOK)
            return std::nullopt;
        return dialog.GetPathName();
    });
}
