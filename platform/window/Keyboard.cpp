#include "platform/window/Keyboard.h"

#include "platform/window/HotKeys.h"
#include "platform/window/KeyReceiver.h"
#include "platform/window/ReleaseWait.h"
#include "platform/window/VirtualKeys.h"

#include <QKeyEvent>

#include <map>
#include <vector>

namespace {

struct HotKey {
    KeyReceiver* window;
    int id;
    UINT modifiers;
};

std::map<UINT, HotKey> s_hotKeys;
KeyReceiver* s_pKeyTarget = nullptr;
std::vector<Keyboard::Accelerator> s_accelerators;
std::function<void(UINT)> s_routeCommand;
ReleaseWait s_releaseWait([](UINT virtualKey) { Keyboard::DeliverKey(virtualKey, false); });

// The accelerator table lists Ctrl and a letter: with Shift, Alt or the Windows key also
// held, the letter is an ordinary key.
bool IsCtrlAlone(Qt::KeyboardModifiers modifiers) { return (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier; }

bool DeliverAccelerator(UINT virtualKey)
{
    for (const auto& accelerator : s_accelerators) {
        if (accelerator.virtualKey == virtualKey && s_routeCommand) {
            s_routeCommand(accelerator.command);
            return true;
        }
    }
    return false;
}

}

BOOL RegisterHotKey(KeyReceiver* window, int id, UINT modifiers, UINT virtualKey)
{
    if (s_hotKeys.contains(virtualKey))
        return FALSE;
    s_hotKeys[virtualKey] = HotKey { window, id, modifiers };
    return TRUE;
}

BOOL UnregisterHotKey(KeyReceiver* window, int id)
{
    return std::erase_if(s_hotKeys, [&](const auto& entry) {
        return entry.second.window == window && entry.second.id == id;
    }) > 0;
}

namespace Keyboard {

void SetKeyTarget(KeyReceiver* window) { s_pKeyTarget = window; }

void SetAccelerators(std::initializer_list<Accelerator> ctrlKeys, std::function<void(UINT)> routeCommand)
{
    s_accelerators = ctrlKeys;
    s_routeCommand = std::move(routeCommand);
}

void DeliverKey(UINT virtualKey, bool down)
{
    if (auto hotKey = s_hotKeys.find(virtualKey); hotKey != s_hotKeys.end()) {
        const UINT modifiers = (hotKey->second.modifiers & ~MOD_KEYUP) | (down ? 0 : MOD_KEYUP);
        const auto lParam = static_cast<LPARAM>((static_cast<DWORD>(virtualKey) << 16) | (modifiers & 0xFFFF));
        hotKey->second.window->OnHotKey(static_cast<WPARAM>(hotKey->second.id), lParam);
        return;
    }
    if (!s_pKeyTarget)
        return;
    if (down)
        s_pKeyTarget->OnKeyDown(virtualKey, 1, 0);
    else
        s_pKeyTarget->OnKeyUp(virtualKey, 1, 0);
}

void DeliverQtKey(const QKeyEvent& event, bool down)
{
    const UINT virtualKey = VirtualKeyOf(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
    // A held key repeats its press; the platform reports no release until the real one.
    if (!down && event.isAutoRepeat())
        return;
    if (!down) {
        s_releaseWait.Hold(virtualKey, event.timestamp());
        return;
    }
    s_releaseWait.BeforePress(virtualKey, event.timestamp());
    // The accelerator table takes only the press of its keys; their release, and every
    // other key, still reaches the view.
    if (IsCtrlAlone(event.modifiers()) && DeliverAccelerator(virtualKey))
        return;
    DeliverKey(virtualKey, true);
}

}
