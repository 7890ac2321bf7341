#include "platform/window/Keyboard.h"

#include "platform/window/HotKeys.h"
#include "platform/window/KeyReceiver.h"
#include "platform/window/VirtualKeys.h"

#include <QKeyEvent>

namespace {

// The accelerator table lists Ctrl and a letter: with Shift, Alt or the Windows key also
// held, the letter is an ordinary key.
bool IsCtrlAlone(Qt::KeyboardModifiers modifiers) { return (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier; }

}

Keyboard::Keyboard()
    : m_releaseWait([this](UINT virtualKey) { DeliverKey(virtualKey, false); })
{
}

void Keyboard::SetKeyTarget(KeyReceiver* window) { m_pKeyTarget = window; }

void Keyboard::SetAccelerators(std::initializer_list<Accelerator> ctrlKeys, std::function<void(UINT)> routeCommand)
{
    m_accelerators = ctrlKeys;
    m_routeCommand = std::move(routeCommand);
}

BOOL Keyboard::RegisterHotKey(KeyReceiver* window, int id, UINT modifiers, UINT virtualKey)
{
    if (m_hotKeys.contains(virtualKey))
        return FALSE;
    m_hotKeys[virtualKey] = HotKey { window, id, modifiers };
    return TRUE;
}

BOOL Keyboard::UnregisterHotKey(KeyReceiver* window, int id)
{
    return std::erase_if(m_hotKeys, [&](const auto& entry) {
        return entry.second.window == window && entry.second.id == id;
    }) > 0;
}

bool Keyboard::DeliverAccelerator(UINT virtualKey)
{
    for (const auto& accelerator : m_accelerators) {
        if (accelerator.virtualKey == virtualKey && m_routeCommand) {
            m_routeCommand(accelerator.command);
            return true;
        }
    }
    return false;
}

void Keyboard::DeliverKey(UINT virtualKey, bool down)
{
    if (auto hotKey = m_hotKeys.find(virtualKey); hotKey != m_hotKeys.end()) {
        const UINT modifiers = (hotKey->second.modifiers & ~MOD_KEYUP) | (down ? 0 : MOD_KEYUP);
        const auto lParam = static_cast<LPARAM>((static_cast<DWORD>(virtualKey) << 16) | (modifiers & 0xFFFF));
        hotKey->second.window->OnHotKey(static_cast<WPARAM>(hotKey->second.id), lParam);
        return;
    }
    if (!m_pKeyTarget)
        return;
    if (down)
        m_pKeyTarget->OnKeyDown(virtualKey, 1, 0);
    else
        m_pKeyTarget->OnKeyUp(virtualKey, 1, 0);
}

void Keyboard::DeliverQtKey(const QKeyEvent& event, bool down)
{
    const UINT virtualKey = VirtualKeyOf(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
    // A held key repeats its press; the platform reports no release until the real one.
    if (!down && event.isAutoRepeat())
        return;
    if (!down) {
        m_releaseWait.Hold(virtualKey, event.timestamp());
        return;
    }
    m_releaseWait.BeforePress(virtualKey, event.timestamp());
    // The accelerator table takes only the press of its keys; their release, and every
    // other key, still reaches the view.
    if (IsCtrlAlone(event.modifiers()) && DeliverAccelerator(virtualKey))
        return;
    DeliverKey(virtualKey, true);
}
