/*
 * Sends a Qt press and release for each row of a key table to a widget and checks which key codes
 * come out at the other end. An event enters the WindowWidget, and its message reaches the
 * recorder that the session's Keyboard has as key target. The recorder keeps the messages as text
 * in order of arrival, and the test compares that list with the row's code. The key target belongs
 * to the session and outlives a single test, so the fixture sets it on construction and clears it
 * on destruction.
 */
#include "platform/window/CWnd.h"
#include "platform/window/Keyboard.h"
#include "platform/window/PlatformSession.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Records the codes of the key messages that reach the view.
class CodeRecorder : public CWnd {
public:
    // Presses and releases go into one list, so the comparison also covers their order. The other
    // two arguments are dropped and play no part in the result.
    void OnKeyDown(UINT nChar, UINT, UINT) override { m_received.push_back("down " + Hex(nChar)); }
    void OnKeyUp(UINT nChar, UINT, UINT) override { m_received.push_back("up " + Hex(nChar)); }

    // Pads to two digits, so code 8 reads "0x08". The buffer holds five hex digits with the prefix
    // and the terminator, and snprintf cuts off anything longer. The expected side is formatted
    // here too, so a mismatch shows both codes in the same form.
    static std::string Hex(UINT code)
    {
        char text[8];
        std::snprintf(text, sizeof text, "0x%02X", code);
        return text;
    }

    std::vector<std::string> m_received;
};

// The keypad flag is part of a key's identity: Qt::Key_Slash is expected as 0xBF from the main
// block but as 0x6F from the keypad. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct KeyRow {
    std::string name;
    int qtKey;
    bool keypad;
    UINT code;
};

void PrintTo(const KeyRow& row, std::ostream* stream) { *stream << row.name; }

KeyRow Main(std::string name, int qtKey, UINT code) { return { std::move(name), qtKey, false, code }; }
// The prefix keeps names unique where both blocks have the key, as with "Home" and "KeypadHome".
KeyRow Pad(std::string name, int qtKey, UINT code) { return { "Keypad" + std::move(name), qtKey, true, code }; }

// Every key of a standard 105-key desktop keyboard, with its shifted symbols where Qt names
// them apart, both states of the keypad, and keys with no code of their own.
std::vector<KeyRow> EveryKey()
{
    // A shifted symbol expects the code of the key it is printed on, so Exclam gives '1', the same
    // as the digit row added below. Keypad navigation keys expect the same codes as their twins in
    // the main block, and keys without a code of their own expect VK_UNNAMED rather than silence.
    std::vector<KeyRow> rows {
        Main("Escape", Qt::Key_Escape, 0x1B),
        Main("F1", Qt::Key_F1, 0xC1),
        Main("F2", Qt::Key_F2, 0xC2),
        Main("F3", Qt::Key_F3, 0xC3),
        Main("F4", Qt::Key_F4, 0xC4),
        Main("F5", Qt::Key_F5, 0x74),
        Main("F6", Qt::Key_F6, 0x75),
        Main("F7", Qt::Key_F7, 0x76),
        Main("F8", Qt::Key_F8, 0x77),
        Main("F9", Qt::Key_F9, 0x78),
        Main("F10", Qt::Key_F10, 0x79),
        Main("F11", Qt::Key_F11, 0x7A),
        Main("F12", Qt::Key_F12, 0x7B),
        Main("F13", Qt::Key_F13, 0x7C),
        Main("F24", Qt::Key_F24, 0x87),
        Main("PrintScreen", Qt::Key_Print, 0x2C),
        Main("AltPrintScreen", Qt::Key_SysReq, 0x2C),
        Main("ScrollLock", Qt::Key_ScrollLock, 0x91),
        Main("Pause", Qt::Key_Pause, 0x13),
        Main("CtrlPause", Qt::Key_Cancel, 0x03),
        Main("Grave", Qt::Key_QuoteLeft, 0xC0),
        Main("Tilde", Qt::Key_AsciiTilde, 0xC0),
        Main("Exclam", Qt::Key_Exclam, '1'),
        Main("At", Qt::Key_At, '2'),
        Main("NumberSign", Qt::Key_NumberSign, '3'),
        Main("Dollar", Qt::Key_Dollar, '4'),
        Main("Percent", Qt::Key_Percent, '5'),
        Main("Circumflex", Qt::Key_AsciiCircum, '6'),
        Main("Ampersand", Qt::Key_Ampersand, '7'),
        Main("Asterisk", Qt::Key_Asterisk, '8'),
        Main("ParenLeft", Qt::Key_ParenLeft, '9'),
        Main("ParenRight", Qt::Key_ParenRight, '0'),
        Main("Minus", Qt::Key_Minus, 0xBD),
        Main("Underscore", Qt::Key_Underscore, 0xBD),
        Main("Equal", Qt::Key_Equal, 0xBB),
        Main("Plus", Qt::Key_Plus, 0xBB),
        Main("Backspace", Qt::Key_Backspace, 0x08),
        Main("Tab", Qt::Key_Tab, 0x09),
        Main("ShiftTab", Qt::Key_Backtab, 0x09),
        Main("BracketLeft", Qt::Key_BracketLeft, 0xDB),
        Main("BraceLeft", Qt::Key_BraceLeft, 0xDB),
        Main("BracketRight", Qt::Key_BracketRight, 0xDD),
        Main("BraceRight", Qt::Key_BraceRight, 0xDD),
        Main("Backslash", Qt::Key_Backslash, 0xDC),
        Main("Bar", Qt::Key_Bar, 0xDC),
        Main("CapsLock", Qt::Key_CapsLock, 0x14),
        Main("Semicolon", Qt::Key_Semicolon, 0xBA),
        Main("Colon", Qt::Key_Colon, 0xBA),
        Main("Apostrophe", Qt::Key_Apostrophe, 0xDE),
        Main("QuoteDouble", Qt::Key_QuoteDbl, 0xDE),
        Main("Return", Qt::Key_Return, 0x0D),
        Main("Shift", Qt::Key_Shift, 0x10),
        Main("Comma", Qt::Key_Comma, 0xBC),
        Main("Less", Qt::Key_Less, 0xBC),
        Main("Period", Qt::Key_Period, 0xBE),
        Main("Greater", Qt::Key_Greater, 0xBE),
        Main("Slash", Qt::Key_Slash, 0xBF),
        Main("Question", Qt::Key_Question, 0xBF),
        Main("Control", Qt::Key_Control, 0x11),
        Main("Super", Qt::Key_Meta, 0x5B),
        Main("SuperLeft", Qt::Key_Super_L, 0x5B),
        Main("SuperRight", Qt::Key_Super_R, 0x5C),
        Main("Alt", Qt::Key_Alt, 0x12),
        Main("AltGr", Qt::Key_AltGr, 0x12),
        Main("Space", Qt::Key_Space, 0x20),
        Main("Menu", Qt::Key_Menu, 0x5D),
        Main("Insert", Qt::Key_Insert, 0x2D),
        Main("Delete", Qt::Key_Delete, 0x2E),
        Main("Home", Qt::Key_Home, 0x24),
        Main("End", Qt::Key_End, 0x23),
        Main("PageUp", Qt::Key_PageUp, 0x21),
        Main("PageDown", Qt::Key_PageDown, 0x22),
        Main("Left", Qt::Key_Left, 0x25),
        Main("Up", Qt::Key_Up, 0x26),
        Main("Right", Qt::Key_Right, 0x27),
        Main("Down", Qt::Key_Down, 0x28),
        Main("NumLock", Qt::Key_NumLock, 0x90),
        Pad("Slash", Qt::Key_Slash, 0x6F),
        Pad("Asterisk", Qt::Key_Asterisk, 0x6A),
        Pad("Minus", Qt::Key_Minus, 0x6D),
        Pad("Plus", Qt::Key_Plus, 0x6B),
        Pad("Enter", Qt::Key_Enter, 0x0D),
        Pad("Decimal", Qt::Key_Period, 0x6E),
        Pad("DecimalComma", Qt::Key_Comma, 0x6E),
        Pad("Home", Qt::Key_Home, 0x24),
        Pad("Up", Qt::Key_Up, 0x26),
        Pad("PageUp", Qt::Key_PageUp, 0x21),
        Pad("Left", Qt::Key_Left, 0x25),
        Pad("Clear", Qt::Key_Clear, 0x0C),
        Pad("Right", Qt::Key_Right, 0x27),
        Pad("End", Qt::Key_End, 0x23),
        Pad("Down", Qt::Key_Down, 0x28),
        Pad("PageDown", Qt::Key_PageDown, 0x22),
        Pad("Insert", Qt::Key_Insert, 0x2D),
        Pad("Delete", Qt::Key_Delete, 0x2E),
        Main("VolumeMute", Qt::Key_VolumeMute, 0xAD),
        Main("MediaPlay", Qt::Key_MediaTogglePlayPause, 0xB3),
        Main("BrowserBack", Qt::Key_Back, 0xA6),
        Main("Mail", Qt::Key_LaunchMail, 0xB4),
        Main("Calculator", Qt::Key_Calculator, 0xB7),
        Main("Sleep", Qt::Key_Sleep, 0x5F),
        Main("UnnamedByQt", Qt::Key_unknown, VK_UNNAMED),
        Main("NoKeySymbol", 0, VK_UNNAMED),
        Main("Hyper", Qt::Key_Hyper_L, VK_UNNAMED),
        Main("GermanADiaeresis", Qt::Key_Adiaeresis, VK_UNNAMED),
        Main("F25", Qt::Key_F25, VK_UNNAMED),
    };
    // Qt numbers its letter keys in sequence, so 'C' becomes Qt::Key_A + 2 and expects the
    // character's own value, 0x43.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        rows.push_back(Main(std::string(1, letter), Qt::Key_A + (letter - 'A'), static_cast<UINT>(letter)));
    // One Qt key serves both digit rows, and the keypad flag alone separates them: 7 expects '7',
    // which is 0x37, from the main block and 0x67 from the keypad.
    for (int digit = 0; digit <= 9; ++digit) {
        rows.push_back(Main("Digit" + std::to_string(digit), Qt::Key_0 + digit, static_cast<UINT>('0' + digit)));
        rows.push_back(Pad(std::to_string(digit), Qt::Key_0 + digit, static_cast<UINT>(0x60 + digit)));
    }
    return rows;
}

// googletest builds a new fixture for each row, so the recorder starts empty and needs no
// clearing.
class VirtualKeyTest : public testing::TestWithParam<KeyRow> {
protected:
    VirtualKeyTest() { PlatformSession::Current().SessionKeyboard().SetKeyTarget(&m_view); }
    // The destructor's body runs before the members are destroyed, so the keyboard lets go of
    // m_view while it still exists.
    ~VirtualKeyTest() override { PlatformSession::Current().SessionKeyboard().SetKeyTarget(nullptr); }

    // Declared before the widget, which takes its address: members are destroyed in reverse order,
    // so the widget goes first.
    CodeRecorder m_view;
    WindowWidget m_widget { &m_view, nullptr };
};

// Every key's press and release reach the view with a code, so that any release can leave full
// screen; the codes are the handheld's, so the view tells the keys apart as the device does.
TEST_P(VirtualKeyTest, ReachesTheViewWithItsCode)
{
    const KeyRow& row = GetParam();
    // The modifier is the one thing in the event that marks a keypad key, since the Qt key may be
    // the same in both blocks.
    const Qt::KeyboardModifiers modifiers = row.keypad ? Qt::KeypadModifier : Qt::NoModifier;
    for (const auto type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        // sendEvent delivers straight to the widget before it returns, so the widget needs neither
        // focus nor a visible window.
        QKeyEvent event(type, row.qtKey, modifiers);
        QApplication::sendEvent(&m_widget, &event);
    }
    // The release waits for a press that would make it a repeat; what arrived is compared below.
    static_cast<void>(QTest::qWaitFor([&] { return m_view.m_received.size() >= 2; }, 5000));
    const std::string code = CodeRecorder::Hex(row.code);
    // The wait's result is ignored on purpose: if it runs out after five seconds, this comparison
    // fails and prints the messages that did arrive. Comparing the whole list also catches a press
    // and release in the wrong order.
    EXPECT_EQ(m_view.m_received, (std::vector<std::string> { "down " + code, "up " + code }));
}

INSTANTIATE_TEST_SUITE_P(StandardKeyboard, VirtualKeyTest, testing::ValuesIn(EveryKey()),
    [](const testing::TestParamInfo<KeyRow>& info) { return info.param.name; });

}
