#pragma once

#include "platform/core/Types.h"

#include <functional>

class CWnd;
class QKeyEvent;

// Turns key presses into the handheld's key messages: registered hardware buttons become
// hotkey messages, Ctrl accelerators become commands, every other key goes to the key
// target (the active view) as key down and key up with its virtual key code.
namespace Keyboard {

struct Accelerator {
    UINT virtualKey;
    UINT command;
};

void SetKeyTarget(CWnd* window);
void SetAccelerators(std::initializer_list<Accelerator> ctrlKeys, std::function<void(UINT)> routeCommand);
void DeliverKey(UINT virtualKey, bool down);
// FALSE when the key has no virtual key code of the handheld's.
bool DeliverQtKey(const QKeyEvent& event, bool down);

}
