#include "platform/window/Keyboard.h"
#include "platform/window/CWnd.h"
#include "platform/window/HotKeys.h"
#include "platform/window/WindowWidget.h"

#include <QApplication>
#include <QKeyEvent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kFileNew = 57600;
constexpr UINT kFileOpen = 57601;

// Records what reaches the view: its key messages and the accelerators' commands.
class KeyRecorder : public CWnd {
public:
    void OnKeyDown(UINT nChar, UINT, UINT) override { m_received.push_back("down " + Name(nChar)); }
    void OnKeyUp(UINT nChar, UINT, UINT) override { m_received.push_back("up " + Name(nChar)); }

    static std::string Name(UINT virtualKey)
    {
        return virtualKey == 0x11 ? "Ctrl" : std::string(1, static_cast<char>(virtualKey));
    }

    std::vector<std::string> m_received;
};

struct KeyStroke {
    Qt::Key key;
    bool ctrlHeld;
    bool down;
};

KeyStroke Press(Qt::Key key, bool ctrlHeld = true) { return { key, ctrlHeld, true }; }
KeyStroke Release(Qt::Key key, bool ctrlHeld = true) { return { key, ctrlHeld, false }; }

struct FilterCase {
    std::string name;
    std::vector<KeyStroke> strokes;
    std::vector<std::string> received;
};

void PrintTo(const FilterCase& row, std::ostream* stream) { *stream << row.name; }

class KeyFilterTest : public testing::TestWithParam<FilterCase> {
protected:
    KeyFilterTest()
    {
        Keyboard::SetKeyTarget(&m_view);
        Keyboard::SetAccelerators({ { 'N', kFileNew }, { 'O', kFileOpen }, { 'S', 57603 }, { 'Q', 57665 },
                                      { 'Z', 57643 }, { 'X', 57635 }, { 'C', 57634 }, { 'V', 57637 } },
            [this](UINT command) { m_view.m_received.push_back("command " + std::to_string(command)); });
    }
    ~KeyFilterTest() override
    {
        Keyboard::SetKeyTarget(nullptr);
        Keyboard::SetAccelerators({}, {});
    }

    KeyRecorder m_view;
    WindowWidget m_widget { &m_view, nullptr };
};

// The key events as the view's widget in a desktop window receives them.
TEST_P(KeyFilterTest, ConsumesOnlyThePressOfAnAcceleratorKey)
{
    for (const KeyStroke& stroke : GetParam().strokes) {
        QKeyEvent event(stroke.down ? QEvent::KeyPress : QEvent::KeyRelease, stroke.key,
            stroke.ctrlHeld ? Qt::ControlModifier : Qt::NoModifier);
        QApplication::sendEvent(&m_widget, &event);
    }
    EXPECT_EQ(m_view.m_received, GetParam().received);
}

INSTANTIATE_TEST_SUITE_P(Strokes, KeyFilterTest,
    testing::Values(
        FilterCase { "CtrlHeldPressAndReleaseA",
            { Press(Qt::Key_Control, false), Press(Qt::Key_A), Release(Qt::Key_A), Release(Qt::Key_Control) },
            { "down Ctrl", "down A", "up A", "up Ctrl" } },
        FilterCase { "CtrlNRunsNewAndItsReleaseReachesTheView",
            { Press(Qt::Key_Control, false), Press(Qt::Key_N), Release(Qt::Key_N), Release(Qt::Key_Control) },
            { "down Ctrl", "command 57600", "up N", "up Ctrl" } },
        FilterCase { "CtrlORunsOpen", { Press(Qt::Key_O), Release(Qt::Key_O) }, { "command 57601", "up O" } },
        FilterCase { "EveryAcceleratorKey",
            { Press(Qt::Key_S), Press(Qt::Key_Q), Press(Qt::Key_Z), Press(Qt::Key_X), Press(Qt::Key_C),
                Press(Qt::Key_V) },
            { "command 57603", "command 57665", "command 57643", "command 57635", "command 57634", "command 57637" } },
        FilterCase {
            "NWithoutCtrlIsAPlainKey", { Press(Qt::Key_N, false), Release(Qt::Key_N, false) }, { "down N", "up N" } },
        FilterCase { "CtrlReleasedBeforeTheLetter",
            { Press(Qt::Key_Control, false), Press(Qt::Key_N), Release(Qt::Key_Control), Release(Qt::Key_N, false) },
            { "down Ctrl", "command 57600", "up Ctrl", "up N" } }),
    [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

// Records the hardware buttons as their hotkey messages arrive.
class ButtonRecorder : public CWnd {
public:
    LRESULT OnHotKey(WPARAM id, LPARAM lParam) override
    {
        const bool released = (lParam & MOD_KEYUP) != 0;
        m_received.push_back(
            "button " + std::to_string(id) + (released ? " up " : " down ") + std::to_string((lParam >> 16) & 0xFFFF));
        return 0;
    }

    std::vector<std::string> m_received;
};

struct ButtonCase {
    std::string name;
    Qt::Key key;
    std::vector<std::string> received;
};

void PrintTo(const ButtonCase& row, std::ostream* stream) { *stream << row.name; }

class HardwareButtonKeyTest : public testing::TestWithParam<ButtonCase> {
protected:
    HardwareButtonKeyTest()
    {
        for (int id = 1; id <= 4; ++id)
            RegisterHotKey(&m_view, id, MOD_WIN, VK_APP1 + static_cast<UINT>(id - 1));
    }
    ~HardwareButtonKeyTest() override
    {
        for (int id = 1; id <= 4; ++id)
            UnregisterHotKey(&m_view, id);
    }

    ButtonRecorder m_view;
    WindowWidget m_widget { &m_view, nullptr };
};

// Phones have no F-keys: their volume keys must press the same buttons, through the same widget.
TEST_P(HardwareButtonKeyTest, KeyPressesAndReleasesItsButton)
{
    for (const auto type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        QKeyEvent event(type, GetParam().key, Qt::NoModifier);
        QApplication::sendEvent(&m_widget, &event);
    }
    EXPECT_EQ(m_view.m_received, GetParam().received);
}

INSTANTIATE_TEST_SUITE_P(Keys, HardwareButtonKeyTest,
    testing::Values(ButtonCase { "F1", Qt::Key_F1, { "button 1 down 193", "button 1 up 193" } },
        ButtonCase { "F2", Qt::Key_F2, { "button 2 down 194", "button 2 up 194" } },
        ButtonCase { "VolumeUp", Qt::Key_VolumeUp, { "button 1 down 193", "button 1 up 193" } },
        ButtonCase { "VolumeDown", Qt::Key_VolumeDown, { "button 2 down 194", "button 2 up 194" } }),
    [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

}
