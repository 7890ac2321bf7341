#pragma once

#include "platform/window/CWnd.h"

#include <functional>

class ModalLoop;
class QWidget;

// A window that runs modally, the rest of the program blocked, from its opening until
// EndDialog: the base of the template dialogs and of the open-file dialog alike.
class CModalWindow : public CWnd {
public:
    // From the window's opening until EndDialog.
    BOOL IsOpen() const { return m_bOpen; }
    int GetResult() const { return m_nResult; }
    // Closes the window with `result`, ending the modal wait if one runs.
    void EndDialog(int result);

protected:
    // Marks the window open with the result it has until it is ended.
    void MarkOpen(int result);
    void MarkClosed() { m_bOpen = FALSE; }
    // Runs `open`, then waits on `window` until EndDialog; an installed host driver may act
    // on it in the person's place. A window still open when the wait ends is cancelled.
    void RunModal(QWidget* window, const std::function<void()>& open);

private:
    ModalLoop* m_pModal { nullptr };
    BOOL m_bOpen { FALSE };
    int m_nResult { 0 };
};
