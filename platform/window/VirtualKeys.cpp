/*
 * Translates Qt key codes to virtual key codes through a fixed order of tests: keypad, letters and
 * digits, function keys, named keys, symbols, and VK_UNNAMED for what remains. The keypad tests
 * have to come first, because Qt gives keypad digits and operators the same key codes as those of
 * the main keyboard and marks them by a modifier alone. The tables are built at their first use
 * and do not change afterwards.
 */
#include "platform/window/VirtualKeys.h"

#include "platform/core/KeyCodes.h"

#include <Qt>

#include <map>

namespace {

// The ten keypad digits run on from this code, 0x60 to 0x69.
constexpr UINT VK_NUMPAD0 = 0x60;
// F5 to F24 run on from this code. F1 to F4 are not counted from it, since NamedKeys() gives them
// the hardware buttons' codes.
constexpr UINT VK_F5 = 0x74;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_MENU = 0x12;
// The symbols noted beside these codes are those of a US keyboard, unshifted and shifted;
// SymbolKeys() lists both for each key.
constexpr UINT VK_OEM_1 = 0xBA; // ; :
constexpr UINT VK_OEM_PLUS = 0xBB; // = +
constexpr UINT VK_OEM_COMMA = 0xBC; // , <
constexpr UINT VK_OEM_MINUS = 0xBD; // - _
constexpr UINT VK_OEM_PERIOD = 0xBE; // . >
constexpr UINT VK_OEM_2 = 0xBF; // / ?
constexpr UINT VK_OEM_3 = 0xC0; // ` ~
constexpr UINT VK_OEM_4 = 0xDB; // [ {
constexpr UINT VK_OEM_5 = 0xDC; // \ |
constexpr UINT VK_OEM_6 = 0xDD; // ] }
constexpr UINT VK_OEM_7 = 0xDE; // ' "

// The keys that print a symbol: the code of the key, whichever of its symbols Qt names.
const std::map<int, UINT>& SymbolKeys()
{
    // Qt names a key by the symbol it gives, so Shift and 1 may arrive as Key_Exclam and the
    // release, with Shift already up, as Key_1. Both yield '1' (0x31), so press and release agree
    // on the code. The pairing of digits and symbols is that of a US keyboard.
    static const std::map<int, UINT> keys {
        { Qt::Key_Exclam, '1' },
        { Qt::Key_At, '2' },
        { Qt::Key_NumberSign, '3' },
        { Qt::Key_Dollar, '4' },
        { Qt::Key_Percent, '5' },
        { Qt::Key_AsciiCircum, '6' },
        { Qt::Key_Ampersand, '7' },
        { Qt::Key_Asterisk, '8' },
        { Qt::Key_ParenLeft, '9' },
        { Qt::Key_ParenRight, '0' },
        { Qt::Key_Semicolon, VK_OEM_1 },
        { Qt::Key_Colon, VK_OEM_1 },
        { Qt::Key_Equal, VK_OEM_PLUS },
        { Qt::Key_Plus, VK_OEM_PLUS },
        { Qt::Key_Comma, VK_OEM_COMMA },
        { Qt::Key_Less, VK_OEM_COMMA },
        { Qt::Key_Minus, VK_OEM_MINUS },
        { Qt::Key_Underscore, VK_OEM_MINUS },
        { Qt::Key_Period, VK_OEM_PERIOD },
        { Qt::Key_Greater, VK_OEM_PERIOD },
        { Qt::Key_Slash, VK_OEM_2 },
        { Qt::Key_Question, VK_OEM_2 },
        { Qt::Key_QuoteLeft, VK_OEM_3 },
        { Qt::Key_AsciiTilde, VK_OEM_3 },
        { Qt::Key_BracketLeft, VK_OEM_4 },
        { Qt::Key_BraceLeft, VK_OEM_4 },
        { Qt::Key_Backslash, VK_OEM_5 },
        { Qt::Key_Bar, VK_OEM_5 },
        { Qt::Key_BracketRight, VK_OEM_6 },
        { Qt::Key_BraceRight, VK_OEM_6 },
        { Qt::Key_Apostrophe, VK_OEM_7 },
        { Qt::Key_QuoteDbl, VK_OEM_7 },
    };
    return keys;
}

// The keys that print nothing: editing, locks, modifiers, the Windows and menu keys, media keys.
const std::map<int, UINT>& NamedKeys()
{
    // Several Qt keys may share a code: Tab and Backtab (Tab with Shift) are one key, as are
    // Return and the keypad's Enter, and Alt and AltGr are not told apart. A key listed here must
    // not depend on `keypad`, which this table is not asked about.
    static const std::map<int, UINT> keys {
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
        { Qt::Key_Cancel, 0x03 },
        { Qt::Key_Backspace, 0x08 },
        { Qt::Key_Tab, 0x09 },
        { Qt::Key_Backtab, 0x09 },
        { Qt::Key_Clear, 0x0C },
        { Qt::Key_Return, VK_RETURN },
        { Qt::Key_Enter, VK_RETURN },
        { Qt::Key_Shift, VK_SHIFT },
        { Qt::Key_Control, VK_CONTROL },
        { Qt::Key_Alt, VK_MENU },
        { Qt::Key_AltGr, VK_MENU },
        { Qt::Key_Pause, 0x13 },
        { Qt::Key_CapsLock, 0x14 },
        { Qt::Key_Escape, VK_ESCAPE },
        { Qt::Key_Space, 0x20 },
        { Qt::Key_PageUp, 0x21 },
        { Qt::Key_PageDown, 0x22 },
        { Qt::Key_End, 0x23 },
        { Qt::Key_Home, 0x24 },
        { Qt::Key_Select, 0x29 },
        { Qt::Key_Printer, 0x2A },
        { Qt::Key_Execute, 0x2B },
        { Qt::Key_Print, 0x2C },
        { Qt::Key_SysReq, 0x2C },
        { Qt::Key_Insert, 0x2D },
        { Qt::Key_Delete, 0x2E },
        { Qt::Key_Help, 0x2F },
        { Qt::Key_Meta, 0x5B },
        { Qt::Key_Super_L, 0x5B },
        { Qt::Key_Super_R, 0x5C },
        { Qt::Key_Menu, 0x5D },
        { Qt::Key_Sleep, 0x5F },
        { Qt::Key_NumLock, 0x90 },
        { Qt::Key_ScrollLock, 0x91 },
        { Qt::Key_Back, 0xA6 },
        { Qt::Key_Forward, 0xA7 },
        { Qt::Key_Refresh, 0xA8 },
        { Qt::Key_Stop, 0xA9 },
        { Qt::Key_Search, 0xAA },
        { Qt::Key_Favorites, 0xAB },
        { Qt::Key_HomePage, 0xAC },
        { Qt::Key_VolumeMute, 0xAD },
        { Qt::Key_MediaNext, 0xB0 },
        { Qt::Key_MediaPrevious, 0xB1 },
        { Qt::Key_MediaStop, 0xB2 },
        { Qt::Key_MediaPlay, 0xB3 },
        { Qt::Key_MediaTogglePlayPause, 0xB3 },
        { Qt::Key_LaunchMail, 0xB4 },
        { Qt::Key_LaunchMedia, 0xB5 },
        { Qt::Key_Launch0, 0xB6 },
        { Qt::Key_Calculator, 0xB7 },
    };
    return keys;
}

// With Num Lock on, the keypad's digits and operators; with it off, its keys are the
// editing keys and have their codes.
const std::map<int, UINT>& KeypadKeys()
{
    // Period and comma share a code because the keypad's decimal key prints one or the other,
    // depending on the layout.
    static const std::map<int, UINT> keys {
        { Qt::Key_Asterisk, 0x6A },
        { Qt::Key_Plus, 0x6B },
        { Qt::Key_Minus, 0x6D },
        { Qt::Key_Period, 0x6E },
        { Qt::Key_Comma, 0x6E },
        { Qt::Key_Slash, 0x6F },
    };
    return keys;
}

// Both ends are included.
bool IsBetween(int qtKey, int first, int last) { return qtKey >= first && qtKey <= last; }

}

UINT VirtualKeyOf(int qtKey, bool keypad)
{
    // Keypad 7 gives 0x60 + 7 = 0x67. Were the digit test further down reached first, it would
    // give 0x37, the code of the main keyboard's 7.
    if (keypad && IsBetween(qtKey, Qt::Key_0, Qt::Key_9))
        return VK_NUMPAD0 + static_cast<UINT>(qtKey - Qt::Key_0);
    // The table counts only with `keypad` set: an asterisk is 0x6A from the keypad, but '8' from
    // the main keyboard through SymbolKeys(). Keypad keys missing from the table, such as Enter or
    // Home, go on to the tests below.
    if (auto found = KeypadKeys().find(qtKey); keypad && found != KeypadKeys().end())
        return found->second;
    // Qt's codes for A to Z and 0 to 9 are the ASCII values of the capitals and digits, which are
    // also the virtual key codes, so A stays 0x41.
    if (IsBetween(qtKey, Qt::Key_A, Qt::Key_Z) || IsBetween(qtKey, Qt::Key_0, Qt::Key_9))
        return static_cast<UINT>(qtKey);
    // F12 is seven after F5 and gives 0x74 + 7 = 0x7B; F24 gives 0x87.
    if (IsBetween(qtKey, Qt::Key_F5, Qt::Key_F24))
        return VK_F5 + static_cast<UINT>(qtKey - Qt::Key_F5);
    // No key is in both this table and SymbolKeys(), so the order of the two lookups does not
    // matter.
    if (auto found = NamedKeys().find(qtKey); found != NamedKeys().end())
        return found->second;
    if (auto found = SymbolKeys().find(qtKey); found != SymbolKeys().end())
        return found->second;
    // All remaining keys share this one code, so a receiver cannot tell them apart by it.
    return VK_UNNAMED;
}
