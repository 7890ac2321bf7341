#include "platform/window/Keyboard.h"

#include "platform/window/CWnd.h"
#include "platform/window/HotKeys.h"

#include <QKeyEvent>

#include <map>
#include <optional>
#include <vector>

namespace {

struct HotKey {
    CWnd* window;
    int id;
    UINT modifiers;
};

std::map<UINT, HotKey> s_hotKeys;
CWnd* s_pKeyTarget = nullptr;
std::vector<Keyboard::Accelerator> s_accelerators;
std::function<void(UINT)> s_routeCommand;

std::optional<UINT> VirtualKeyOf(int qtKey)
{
    static const std::map<int, UINT> named {
        { Qt::Key_Left, VK_LEFT },
        { Qt::Key_Up, VK_UP },
        { Qt::Key_Right, VK_RIGHT },
        { Qt::Key_Down, VK_DOWN },
        { Qt::Key_F1, VK_APP1 },
        { Qt::Key_F2, VK_APP2 },
        { Qt::Key_F3, VK_APP3 },
        { Qt::Key_F4, VK_APP4 },
        // A phone has no F-keys; its volume keys serve as the first two hardware buttons.
        { Qt::Key_VolumeUp, VK_APP1 },
        { Qt::Key_VolumeDown, VK_APP2 },
        { Qt::Key_Backspace, 0x08 },
        { Qt::Key_Tab, 0x09 },
        { Qt::Key_Return, VK_RETURN },
        { Qt::Key_Enter, VK_RETURN },
        { Qt::Key_Shift, 0x10 },
        { Qt::Key_Control, 0x11 },
        { Qt::Key_Alt, 0x12 },
        { Qt::Key_Escape, 0x1B },
        { Qt::Key_Space, 0x20 },
        { Qt::Key_PageUp, 0x21 },
        { Qt::Key_PageDown, 0x22 },
        { Qt::Key_End, 0x23 },
        { Qt::Key_Home, 0x24 },
        { Qt::Key_Insert, 0x2D },
        { Qt::Key_Delete, 0x2E },
    };
    if (auto found = named.find(qtKey); found != named.end())
        return found->second;
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<UINT>(qtKey);
    if (qtKey >= Qt::Key_F5 && qtKey <= Qt::Key_F12)
        return static_cast<UINT>(0x74 + (qtKey - Qt::Key_F5));
    return std::nullopt;
}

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

BOOL RegisterHotKey(CWnd* window, int id, UINT modifiers, UINT virtualKey)
{
    if (s_hotKeys.contains(virtualKey))
        return FALSE;
    s_hotKeys[virtualKey] = HotKey { window, id, modifiers };
    return TRUE;
}

BOOL UnregisterHotKey(CWnd* window, int id)
{
    return std::erase_if(s_hotKeys, [&](const auto& entry) {
        return entry.second.window == window && entry.second.id == id;
    }) > 0;
}

namespace Keyboard {

void SetKeyTarget(CWnd* window) { s_pKeyTarget = window; }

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

bool DeliverQtKey(const QKeyEvent& event, bool down)
{
    const auto virtualKey = VirtualKeyOf(event.key());
    if (!virtualKey)
        return false;
    // A held key repeats its press; the platform reports no release until the real one.
    if (!down && event.isAutoRepeat())
        return true;
    // The accelerator table takes only the press of its Ctrl keys; their release, and every
    // other key, still reaches the view.
    if (down && (event.modifiers() & Qt::ControlModifier) && DeliverAccelerator(*virtualKey))
        return true;
    DeliverKey(*virtualKey, down);
    return true;
}

}
