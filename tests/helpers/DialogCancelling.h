#pragma once

#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/MessageBoxWidget.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/HostDriver.h"

#include <QApplication>

#include <functional>
#include <string>

// Shows each dialog, lets it paint, then taps its Cancel, as a person would. Message boxes
// stay on the screen for the caller to answer.
class CancellingDriver : public HostDriver {
public:
    int RunApplication() override { return 0; }
    void NotifyQuit(int) override { }
    bool RunModal(CWnd& window, const std::function<bool()>&) override
    {
        QApplication::processEvents();
        if (auto* dialog = dynamic_cast<CDialog*>(&window))
            dialog->ExecuteCommand(IDCANCEL);
        return true;
    }
    bool AnswerMessage(const std::string&) override { return false; }
};

// The box on the screen; it declares no meta-object of its own, so findChild cannot tell it apart.
inline MessageBoxWidget* OpenMessageBox()
{
    for (QWidget* child : DeviceScreen::Instance()->findChildren<QWidget*>()) {
        if (auto* box = dynamic_cast<MessageBoxWidget*>(child))
            return box;
    }
    return nullptr;
}
