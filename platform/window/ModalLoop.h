#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

// Makes a widget on the device screen modal for the object's lifetime: it is raised over
// everything else there, and taps and keys meant for any other part of the device screen
// are dropped. Run() waits in a local event loop until Quit(). Scopes nest: the newest
// one holds the input. When the scope ends, the focus goes back where it was before, as the
// platform gives it back to the owner's window when a modal window closes.
class ModalLoop {
public:
    explicit ModalLoop(QWidget* widget);
    ~ModalLoop();
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;

    void Run();
    void Quit();

    // Leaves `widget` taking input while a modal widget holds the rest of the device screen:
    // the task bar's keyboard button, which a dialog's edits need.
    static void LeaveLive(QWidget* widget);

private:
    QPointer<QWidget> m_pWidget;
    QPointer<QWidget> m_pPrevious;
    QPointer<QWidget> m_pFocusBefore;
    QEventLoop m_loop;
    bool m_bQuit { false };
};
