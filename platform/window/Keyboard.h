#pragma once

#include "platform/core/Types.h"
#include "platform/window/ReleaseWait.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

class KeyReceiver;
class QKeyEvent;

// Turns key presses into the handheld's key messages: registered hardware buttons become
// hotkey messages, Ctrl accelerators become commands, every other key goes to the key
// target (the active view) as key down and key up with its virtual key code. A held key is
// one press, repeated, and one release on every platform. The platform's session owns the
// process's one keyboard and hands it on (PlatformSession::SessionKeyboard).
class Keyboard {
public:
    struct Accelerator {
        UINT virtualKey;
        UINT command;
    };

    Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    void SetKeyTarget(KeyReceiver* window);
    void SetAccelerators(std::initializer_list<Accelerator> ctrlKeys, std::function<void(UINT)> routeCommand);
    void DeliverKey(UINT virtualKey, bool down);
    // Every key: one without a code of its own arrives as VK_UNNAMED. A release is passed on
    // after a short wait, unless a press of the same key at the same moment shows it repeated.
    void DeliverQtKey(const QKeyEvent& event, bool down);
    // As RegisterHotKey and UnregisterHotKey state.
    BOOL RegisterHotKey(KeyReceiver* window, int id, UINT modifiers, UINT virtualKey);
    BOOL UnregisterHotKey(KeyReceiver* window, int id);

private:
    struct HotKey {
        KeyReceiver* window;
        int id;
        UINT modifiers;
    };

    bool DeliverAccelerator(UINT virtualKey);

    std::map<UINT, HotKey> m_hotKeys;
    KeyReceiver* m_pKeyTarget { nullptr };
    std::vector<Accelerator> m_accelerators;
    std::function<void(UINT)> m_routeCommand;
    ReleaseWait m_releaseWait;
};
