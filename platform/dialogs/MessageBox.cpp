/*
 * Tries the ways of answering a message in turn: the installed handler, the host driver, and last
 * a modal box on the device screen, with IDOK where there is no screen.
 */
#include "platform/dialogs/MessageBox.h"

#include "platform/dialogs/MessageBoxWidget.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/HostDriver.h"
#include "platform/window/ModalLoop.h"

#include <QPushButton>

namespace {

std::function<int(const std::string&)> s_handler;

int ShowOnScreen(const std::string& text, UINT type, DeviceScreen* screen)
{
    MessageBoxWidget box(QString::fromStdString(text), screen, screen->WorkArea(), type == MB_OKCANCEL);
    ModalLoop modal(&box);
    // Changed by a click on Cancel alone, so any other end of the loop counts as OK.
    int answer = IDOK;
    // The lambdas refer to locals of this function, which must outlive the loop that Run keeps
    // going.
    QObject::connect(box.OkButton(), &QPushButton::clicked, [&modal] { modal.Quit(); });
    if (QPushButton* cancel = box.CancelButton()) {
        QObject::connect(cancel, &QPushButton::clicked, [&modal, &answer] {
            answer = IDCANCEL;
            modal.Quit();
        });
    }
    box.show();
    box.OkButton()->setFocus();
    modal.Run();
    return answer;
}

}

int AfxMessageBox(const std::string& text, UINT type)
{
    if (s_handler)
        return s_handler(text);
    if (HostDriver* driver = HostDriver::Installed(); driver && driver->AnswerMessage(text))
        return IDOK;
    auto* screen = DeviceScreen::Instance();
    return screen ? ShowOnScreen(text, type, screen) : IDOK;
}

void SetMessageBoxHandler(std::function<int(const std::string&)> handler) { s_handler = std::move(handler); }
