/*
 * Shows a message and returns its answer, from an installed handler, the headless report, or a box
 * that blocks in its own modal loop until OK is clicked. Without a screen it answers IDOK and
 * shows nothing.
 */
#include "platform/MessageBox.h"

#include "platform/Automation.h"
#include "platform/DeviceScreen.h"
#include "platform/MessageBoxWidget.h"
#include "platform/ModalLoop.h"

#include <QPushButton>

namespace {

std::function<int(const std::string&)> s_handler;

int ShowOnScreen(const std::string& text, DeviceScreen* screen)
{
    MessageBoxWidget box(QString::fromStdString(text), screen, screen->WorkArea());
    ModalLoop modal(&box);
    QObject::connect(box.OkButton(), &QPushButton::clicked, [&modal] { modal.Quit(); });
    box.show();
    box.OkButton()->setFocus();
    modal.Run();
    return IDOK;
}

}

int AfxMessageBox(const std::string& text, UINT)
{
    // A handler comes first even in headless runs, and its result is the answer.
    if (s_handler)
        return s_handler(text);
    if (Automation::IsHeadless()) {
        Automation::ReportMessage(text);
        return IDOK;
    }
    auto* screen = DeviceScreen::Instance();
    return screen ? ShowOnScreen(text, screen) : IDOK;
}

void SetMessageBoxHandler(std::function<int(const std::string&)> handler) { s_handler = std::move(handler); }
