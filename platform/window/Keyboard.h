#pragma once

#include "platform/core/Types.h"

#include <functional>

class KeyReceiver;
class QKeyEvent;

// Turns key presses into the handheld's key messages: registered hardware buttons become
// hotkey messages, Ctrl accelerators become commands, every other key goes to the key
// target (the active view) as key down and key up with its virtual key code. A held key is
// one press, repeated, and one release on every platform.
namespace Keyboard {

struct Accelerator {
    UINT virtualKey;
    UINT command;
};

void SetKeyTarget(KeyReceiver* window);
void SetAccelerators(std::initializer_list<Accelerator> ctrlKeys, std::function<void(UINT)> routeCommand);
void DeliverKey(UINT virtualKey, bool down);
// Every key: one without a code of its own arrives as VK_UNNAMED. A release is passed on
// after a short wait, unless a press of the same key at the same moment shows it repeated.
void DeliverQtKey(const QKeyEvent& event, bool down);

}
