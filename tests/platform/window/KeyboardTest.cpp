/*
 * Sends made-up Qt key events to a WindowWidget and compares what its view receives: key messages,
 * accelerator commands and hotkey messages. The recorders append one line of text per call, so a
 * single list shows both content and order. Events go in directly, but a release may be held back
 * for a moment, so a test turns the event loop until the expected number of entries is there and
 * then compares. KeyTargetFixture sets the target and accelerators on the session's shared
 * keyboard and clears them afterwards; ButtonFixture registers hotkeys for its view instead.
 */
#include "platform/window/Keyboard.h"
#include "platform/window/CWnd.h"
#include "platform/window/HotKeys.h"
#include "platform/window/PlatformSession.h"
#include "platform/window/WindowWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kFileNew = 57600;
constexpr UINT kFileOpen = 57601;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
// An upper limit, not a fixed delay: the wait ends as soon as enough entries have arrived.
constexpr int kDeliveryMilliseconds = 5000;

// Records what reaches the view: its key messages and the accelerators' commands.
class KeyRecorder : public CWnd {
public:
    void OnKeyDown(UINT nChar, UINT, UINT) override { m_received.push_back("down " + Name(nChar)); }
    void OnKeyUp(UINT nChar, UINT, UINT) override { m_received.push_back("up " + Name(nChar)); }
    void OnLButtonDown(UINT, CPoint) override { m_received.push_back("tap"); }

    // The modifier keys have codes without a printable character and need names. A letter's
    // virtual key code equals its capital in ASCII, so 0x41 becomes "A" and its press is recorded
    // as "down A".
    static std::string Name(UINT virtualKey)
    {
        switch (virtualKey) {
        case 0x10:
            return "Shift";
        case 0x11:
            return "Ctrl";
        case 0x12:
            return "Alt";
        case 0x5B:
            return "Win";
        default:
            return std::string(1, static_cast<char>(virtualKey));
        }
    }

    // Public because the accelerator callback in the fixture also appends here, which puts
    // commands and key messages into one order.
    std::vector<std::string> m_received;
};

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool down;
};

// Ctrl is held unless a row says otherwise. The rows give each event the modifiers in force just
// before it, so Ctrl's own press carries none and its release carries Ctrl.
KeyStroke Press(Qt::Key key, Qt::KeyboardModifiers modifiers = kCtrl) { return { key, modifiers, true }; }
KeyStroke Release(Qt::Key key, Qt::KeyboardModifiers modifiers = kCtrl) { return { key, modifiers, false }; }

// Releases wait for a press that would make them a repeat; this lets them through. What
// arrived is compared afterwards, so a timeout needs no failure of its own.
void WaitUntilReceived(const std::vector<std::string>& received, size_t count)
{
    // The list is captured by reference and its size is checked again while the event loop runs,
    // which is what lets delayed releases arrive.
    static_cast<void>(QTest::qWaitFor([&] { return received.size() >= count; }, kDeliveryMilliseconds));
}

struct FilterCase {
    std::string name;
    std::vector<KeyStroke> strokes;
    std::vector<std::string> received;
};

void PrintTo(const FilterCase& row, std::ostream* stream) { *stream << row.name; }

// The view as the keyboard's target, with the accelerator table the frame sets.
class KeyTargetFixture : public testing::Test {
protected:
    KeyTargetFixture()
    {
        // The keyboard belongs to the current session, not to the fixture, so whatever is set here
        // stays until the destructor takes it back.
        PlatformSession::Current().SessionKeyboard().SetKeyTarget(&m_view);
        PlatformSession::Current().SessionKeyboard().SetAccelerators(
            { { 'N', kFileNew }, { 'O', kFileOpen }, { 'S', 57603 }, { 'Q', 57665 }, { 'Z', 57643 }, { 'X', 57635 },
                { 'C', 57634 }, { 'V', 57637 } },
            [this](UINT command) { m_view.m_received.push_back("command " + std::to_string(command)); });
    }
    ~KeyTargetFixture() override
    {
        // The session still holds a pointer to m_view and a callback that captures this. Both are
        // cleared here, before the members they refer to are destroyed.
        PlatformSession::Current().SessionKeyboard().SetKeyTarget(nullptr);
        PlatformSession::Current().SessionKeyboard().SetAccelerators({}, {});
    }

    // Declared before the widget, which is given its address, so the view is created first and
    // destroyed last.
    KeyRecorder m_view;
    WindowWidget m_widget { &m_view, nullptr };
};

class KeyFilterTest : public KeyTargetFixture, public testing::WithParamInterface<FilterCase> { };

// The key events as the view's widget in a desktop window receives them.
TEST_P(KeyFilterTest, ConsumesOnlyThePressOfAnAcceleratorKey)
{
    for (const KeyStroke& stroke : GetParam().strokes) {
        QKeyEvent event(stroke.down ? QEvent::KeyPress : QEvent::KeyRelease, stroke.key, stroke.modifiers);
        // Delivers straight to the widget, with no need for focus or a window on screen. The event
        // stays owned by this loop, as sendEvent does not take it over.
        QApplication::sendEvent(&m_widget, &event);
    }
    // A last release has no later event to push it out, so it arrives only while the event loop
    // runs.
    WaitUntilReceived(m_view.m_received, GetParam().received.size());
    EXPECT_EQ(m_view.m_received, GetParam().received);
}

// In "CtrlNRunsNewAndItsReleaseReachesTheView", Ctrl goes down as a plain key, N with Ctrl matches
// the table and gives "command 57600" in place of "down N", and the release of N is still passed
// on as "up N". That release arrives even if Ctrl was let go first. With Shift held as well, N
// matches no accelerator and gives "down N" and "up N".
INSTANTIATE_TEST_SUITE_P(Strokes, KeyFilterTest,
    testing::Values(FilterCase { "CtrlHeldPressAndReleaseA",
                        { Press(Qt::Key_Control, {}), Press(Qt::Key_A), Release(Qt::Key_A), Release(Qt::Key_Control) },
                        { "down Ctrl", "down A", "up A", "up Ctrl" } },
        FilterCase { "CtrlNRunsNewAndItsReleaseReachesTheView",
            { Press(Qt::Key_Control, {}), Press(Qt::Key_N), Release(Qt::Key_N), Release(Qt::Key_Control) },
            { "down Ctrl", "command 57600", "up N", "up Ctrl" } },
        FilterCase { "CtrlORunsOpen", { Press(Qt::Key_O), Release(Qt::Key_O) }, { "command 57601", "up O" } },
        FilterCase { "EveryAcceleratorKey",
            { Press(Qt::Key_S), Press(Qt::Key_Q), Press(Qt::Key_Z), Press(Qt::Key_X), Press(Qt::Key_C),
                Press(Qt::Key_V) },
            { "command 57603", "command 57665", "command 57643", "command 57635", "command 57634", "command 57637" } },
        FilterCase {
            "NWithoutCtrlIsAPlainKey", { Press(Qt::Key_N, {}), Release(Qt::Key_N, {}) }, { "down N", "up N" } },
        FilterCase { "CtrlReleasedBeforeTheLetter",
            { Press(Qt::Key_Control, {}), Press(Qt::Key_N), Release(Qt::Key_Control), Release(Qt::Key_N, {}) },
            { "down Ctrl", "command 57600", "up Ctrl", "up N" } },
        FilterCase { "CtrlShiftNHeldInTurn",
            { Press(Qt::Key_Control, {}), Press(Qt::Key_Shift, kCtrl), Press(Qt::Key_N, kCtrl | Qt::ShiftModifier),
                Release(Qt::Key_N, kCtrl | Qt::ShiftModifier), Release(Qt::Key_Shift, kCtrl | Qt::ShiftModifier),
                Release(Qt::Key_Control) },
            { "down Ctrl", "down Shift", "down N", "up N", "up Shift", "up Ctrl" } }),
    [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

using KeyOrderTest = KeyTargetFixture;

// A release waits a moment for a repeated press; a tap in that moment still comes after it.
TEST_F(KeyOrderTest, AReleaseKeepsItsPlaceBeforeATap)
{
    for (const auto type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        QKeyEvent event(type, Qt::Key_A, Qt::NoModifier);
        QApplication::sendEvent(&m_widget, &event);
    }
    // The click is sent while the release of A may still be held back, so the widget has to hand
    // on that release before the tap. The view records only the button going down, hence one "tap"
    // for a whole click.
    QTest::mouseClick(&m_widget, Qt::LeftButton);
    WaitUntilReceived(m_view.m_received, 3);
    EXPECT_EQ(m_view.m_received, (std::vector<std::string> { "down A", "up A", "tap" }));
}

// The accelerator table lists Ctrl and the letter alone; any other modifier set makes the
// letter an ordinary key of the view.
struct ModifierCase {
    std::string name;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> received;
};

void PrintTo(const ModifierCase& row, std::ostream* stream) { *stream << row.name; }

class AcceleratorModifierTest : public KeyTargetFixture, public testing::WithParamInterface<ModifierCase> { };

TEST_P(AcceleratorModifierTest, TakesCtrlAndTheLetterExactly)
{
    const ModifierCase& row = GetParam();
    for (const auto type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        // Press and release carry the same modifiers, and the modifier keys themselves are never
        // sent, so the list holds entries for O alone.
        QKeyEvent event(type, Qt::Key_O, row.modifiers);
        QApplication::sendEvent(&m_widget, &event);
    }
    WaitUntilReceived(m_view.m_received, row.received.size());
    EXPECT_EQ(m_view.m_received, row.received);
}

// Ctrl by itself is the one set that yields command 57601. The "AltGr" row covers a layout key
// reported as Ctrl and Alt together with the group switch, which must still reach the view as an
// ordinary O.
INSTANTIATE_TEST_SUITE_P(ModifierSets, AcceleratorModifierTest,
    testing::Values(ModifierCase { "Ctrl", kCtrl, { "command 57601", "up O" } },
        ModifierCase { "None", Qt::NoModifier, { "down O", "up O" } },
        ModifierCase { "Shift", Qt::ShiftModifier, { "down O", "up O" } },
        ModifierCase { "Alt", Qt::AltModifier, { "down O", "up O" } },
        ModifierCase { "Windows", Qt::MetaModifier, { "down O", "up O" } },
        ModifierCase { "CtrlShift", kCtrl | Qt::ShiftModifier, { "down O", "up O" } },
        ModifierCase { "CtrlAlt", kCtrl | Qt::AltModifier, { "down O", "up O" } },
        ModifierCase { "CtrlWindows", kCtrl | Qt::MetaModifier, { "down O", "up O" } },
        ModifierCase { "CtrlShiftAlt", kCtrl | Qt::ShiftModifier | Qt::AltModifier, { "down O", "up O" } },
        ModifierCase { "AltGr", kCtrl | Qt::AltModifier | Qt::GroupSwitchModifier, { "down O", "up O" } }),
    [](const testing::TestParamInfo<ModifierCase>& info) { return info.param.name; });

// Records the hardware buttons as their hotkey messages arrive.
class ButtonRecorder : public CWnd {
public:
    // The low word of lParam holds flags, among them MOD_KEYUP for a release, and the high word
    // holds the virtual key. Shifting by 16 and masking gives that key, as in "button 2 down 194".
    LRESULT OnHotKey(WPARAM id, LPARAM lParam) override
    {
        const bool released = (lParam & MOD_KEYUP) != 0;
        m_received.push_back(
            "button " + std::to_string(id) + (released ? " up " : " down ") + std::to_string((lParam >> 16) & 0xFFFF));
        return 0;
    }

    std::vector<std::string> m_received;
};

// Ties the four hotkey registrations to this object's lifetime, so a test that ends early still
// gives them back.
class HardwareButtons {
public:
    explicit HardwareButtons(CWnd* view)
        : m_pView(view)
    {
        // Ids 1 to 4 take consecutive keys from VK_APP1 on: with VK_APP1 at 193, id 1 is 193, id 2
        // is 194 and id 4 is 196.
        for (int id = 1; id <= 4; ++id)
            RegisterHotKey(m_pView, id, MOD_WIN, VK_APP1 + static_cast<UINT>(id - 1));
    }
    ~HardwareButtons()
    {
        for (int id = 1; id <= 4; ++id)
            UnregisterHotKey(m_pView, id);
    }
    // A copy would unregister the same four ids when destroyed, while the first object still
    // counts on them.
    HardwareButtons(const HardwareButtons&) = delete;
    HardwareButtons& operator=(const HardwareButtons&) = delete;

private:
    CWnd* m_pView;
};

struct ButtonCase {
    std::string name;
    Qt::Key key;
    std::vector<std::string> received;
};

void PrintTo(const ButtonCase& row, std::ostream* stream) { *stream << row.name; }

// The view holding the four hardware buttons as hotkeys.
class ButtonFixture : public testing::Test {
protected:
    // The order matters: the hotkeys are registered for the view and the widget points to it, so
    // the view is built first and outlives both.
    ButtonRecorder m_view;
    HardwareButtons m_buttons { &m_view };
    WindowWidget m_widget { &m_view, nullptr };
};

class HardwareButtonKeyTest : public ButtonFixture, public testing::WithParamInterface<ButtonCase> { };

// Phones have no F-keys: their volume keys must press the same buttons, through the same widget.
TEST_P(HardwareButtonKeyTest, KeyPressesAndReleasesItsButton)
{
    for (const auto type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        QKeyEvent event(type, GetParam().key, Qt::NoModifier);
        QApplication::sendEvent(&m_widget, &event);
    }
    WaitUntilReceived(m_view.m_received, GetParam().received.size());
    EXPECT_EQ(m_view.m_received, GetParam().received);
}

// F1 and VolumeUp must give identical entries for button 1 and key 193, and F2 and VolumeDown for
// button 2 and key 194, so the view cannot tell which key was used.
INSTANTIATE_TEST_SUITE_P(Keys, HardwareButtonKeyTest,
    testing::Values(ButtonCase { "F1", Qt::Key_F1, { "button 1 down 193", "button 1 up 193" } },
        ButtonCase { "F2", Qt::Key_F2, { "button 2 down 194", "button 2 up 194" } },
        ButtonCase { "VolumeUp", Qt::Key_VolumeUp, { "button 1 down 193", "button 1 up 193" } },
        ButtonCase { "VolumeDown", Qt::Key_VolumeDown, { "button 2 down 194", "button 2 up 194" } }),
    [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

// One key event as a desktop's window system delivers it: its time in milliseconds, and
// whether Qt marked it as repeated.
struct TimedStroke {
    Qt::Key key;
    bool down;
    // Only the differences between the times of one row matter; the events are sent back to back
    // without waiting for that time to pass.
    quint64 time;
    bool markedRepeat;
};

TimedStroke Down(Qt::Key key, quint64 time, bool markedRepeat = false) { return { key, true, time, markedRepeat }; }
// A row marks both halves of a repeat, the release and the press after it, when it imitates
// repeats that Qt recognised.
TimedStroke Up(Qt::Key key, quint64 time, bool markedRepeat = false) { return { key, false, time, markedRepeat }; }

struct HeldCase {
    std::string name;
    std::vector<TimedStroke> strokes;
    std::vector<std::string> received;
};

void PrintTo(const HeldCase& row, std::ostream* stream) { *stream << row.name; }

class HeldButtonTest : public ButtonFixture, public testing::WithParamInterface<HeldCase> { };

// A held button repeats its press and is released once, whether or not Qt marked the repeats;
// a second tap, however quick, is a second release.
TEST_P(HeldButtonTest, IsReleasedOnceHoweverTheRepeatsArrive)
{
    const HeldCase& row = GetParam();
    for (const TimedStroke& stroke : row.strokes) {
        // The empty text is there only to reach the constructor's next parameter, the repeat flag.
        QKeyEvent event(stroke.down ? QEvent::KeyPress : QEvent::KeyRelease, stroke.key, Qt::NoModifier, QString(),
            stroke.markedRepeat);
        // Set before sending, because the stamps are what separates the unmarked rows. A release
        // and press 0 or 1 ms apart count as a repeat, while the 6 ms between 1008 and 1014 in
        // "TwoQuickTaps" make a second tap.
        event.setTimestamp(stroke.time);
        QApplication::sendEvent(&m_widget, &event);
    }
    // The final release is followed by no press, so it is let through only after its wait on the
    // event loop.
    WaitUntilReceived(m_view.m_received, row.received.size());
    EXPECT_EQ(m_view.m_received, row.received);
}

const std::string kDown2 = "button 2 down 194";
const std::string kUp2 = "button 2 up 194";

// In "UnmarkedRepeatPairs" the release at 1660 is followed by a press at 1660, so it is dropped
// and the press is kept. The pair at 1700 goes the same way. No press follows the release at 1731,
// so it arrives, giving three downs and one up. In "ReleaseThenAnotherButton" the times are equal
// too, but the press is of another key, so the release of F2 is kept and comes before button 1
// goes down.
INSTANTIATE_TEST_SUITE_P(Repeats, HeldButtonTest,
    testing::Values(HeldCase { "UnmarkedRepeatPairs",
                        { Down(Qt::Key_F2, 1000), Up(Qt::Key_F2, 1660), Down(Qt::Key_F2, 1660), Up(Qt::Key_F2, 1700),
                            Down(Qt::Key_F2, 1700), Up(Qt::Key_F2, 1731) },
                        { kDown2, kDown2, kDown2, kUp2 } },
        HeldCase { "PairStampedAMillisecondApart",
            { Down(Qt::Key_F2, 1000), Up(Qt::Key_F2, 1660), Down(Qt::Key_F2, 1661), Up(Qt::Key_F2, 1690) },
            { kDown2, kDown2, kUp2 } },
        HeldCase { "RepeatsMarkedByQt",
            { Down(Qt::Key_F2, 1000), Up(Qt::Key_F2, 1660, true), Down(Qt::Key_F2, 1660, true), Up(Qt::Key_F2, 1690) },
            { kDown2, kDown2, kUp2 } },
        HeldCase { "TwoQuickTaps",
            { Down(Qt::Key_F2, 1000), Up(Qt::Key_F2, 1008), Down(Qt::Key_F2, 1014), Up(Qt::Key_F2, 1022) },
            { kDown2, kUp2, kDown2, kUp2 } },
        HeldCase { "ReleaseThenAnotherButton",
            { Down(Qt::Key_F2, 1000), Up(Qt::Key_F2, 1100), Down(Qt::Key_F1, 1100), Up(Qt::Key_F1, 1150) },
            { kDown2, kUp2, "button 1 down 193", "button 1 up 193" } }),
    [](const testing::TestParamInfo<HeldCase>& info) { return info.param.name; });

}
