/*
 * Answers a message from the first source available: the installed handler, then the host driver
 * if it accepts the text, then a box on the device screen. With no screen the answer is IDOK at
 * once.
 */
#include "platform/dialogs/MessageBox.h"

#include "platform/dialogs/MessageBoxWidget.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/HostDriver.h"
#include "platform/window/ModalLoop.h"

#include <QPushButton>

namespace {

std::function<int(const std::string&)> s_handler;

void WaitForOk(const std::string& text, DeviceScreen* screen)
{
    MessageBoxWidget box(QString::fromStdString(text), screen, screen->WorkArea());
    ModalLoop modal(&box);
    // The box is declared before the loop, so it outlives it; the click only ends Run, and both go
    // when the function returns.
    QObject::connect(box.OkButton(), &QPushButton::clicked, [&modal] { modal.Quit(); });
    box.show();
    box.OkButton()->setFocus();
    modal.Run();
}

int ShowOnScreen(const std::string& text, DeviceScreen* screen)
{
    WaitForOk(text, screen);
    return IDOK;
}

}

int AfxMessageBox(const std::string& text, UINT)
{
    if (s_handler)
        return s_handler(text);
    if (HostDriver* driver = HostDriver::Installed(); driver && driver->AnswerMessage(text))
        return IDOK;
    auto* screen = DeviceScreen::Instance();
    return screen ? ShowOnScreen(text, screen) : IDOK;
}

void SetMessageBoxHandler(std::function<int(const std::string&)> handler) { s_handler = std::move(handler); }
