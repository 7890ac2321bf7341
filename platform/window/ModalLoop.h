#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

// Makes a widget on the device screen modal for the object's lifetime: it is raised over
// everything else there, and taps and keys meant for any other part of the device screen
// are dropped. Run() waits in a local event loop until Quit(). Scopes nest: the newest
// one holds the input.
class ModalLoop {
public:
    explicit ModalLoop(QWidget* widget);
    ~ModalLoop();
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;

    void Run();
    void Quit();

private:
    QPointer<QWidget> m_pWidget;
    QPointer<QWidget> m_pPrevious;
    QEventLoop m_loop;
    bool m_bQuit { false };
};
