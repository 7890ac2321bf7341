/*
 * Keeps a window's open flag and result and runs its nested modal wait; EndDialog, called while
 * that wait runs, clears the flag and quits the loop so that RunModal can return.
 */
#include "platform/dialogs/CModalWindow.h"

#include "platform/dialogs/MessageBox.h"
#include "platform/window/HostDriver.h"
#include "platform/window/InputPanel.h"
#include "platform/window/ModalLoop.h"

#include <QWidget>

void CModalWindow::MarkOpen(int result)
{
    m_bOpen = TRUE;
    m_nResult = result;
}

void CModalWindow::RunModal(QWidget* window, const std::function<void()>& open)
{
    {
        ModalLoop modal(window);
        m_pModal = &modal;
        open();
        HostDriver* driver = HostDriver::Installed();
        if (!driver || !driver->RunModal(*this, [this] { return IsOpen() == TRUE; }))
            modal.Run();
        // Cleared before the cancel below, so that EndDialog does not quit a loop that has already
        // ended.
        m_pModal = nullptr;
    }
    if (m_bOpen)
        EndDialog(IDCANCEL);
}

void CModalWindow::EndDialog(int result)
{
    m_nResult = result;
    m_bOpen = FALSE;
    InputPanel::HideIfShownWithin(Widget());
    if (Widget())
        Widget()->hide();
    if (m_pModal)
        m_pModal->Quit();
}
