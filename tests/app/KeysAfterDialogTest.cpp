#include "platform/dialogs/DialogCaption.h"
#include "platform/dialogs/DialogWidget.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/window/DeviceScreen.h"
#include "res/resource.h"
#include "tests/ShellFixture.h"

#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <ostream>
#include <string>

namespace {

constexpr int kDeliveryMilliseconds = 5000;

enum class Closing { ClickOk, ClickCancel, ClickCaptionButton, PressEscape, PressEnter };

// A dialog the view or the frame runs modally, how the person closes it, and the key they
// press next.
struct KeyAfterDialogCase {
    const char* name;
    UINT command;
    Closing closing;
    Qt::Key key;
};

void PrintTo(const KeyAfterDialogCase& row, std::ostream* out) { *out << row.name; }

// The open dialog's window on the device screen; it declares no meta-object of its own.
DialogWidget* OpenDialog()
{
    for (QWidget* child : DeviceScreen::Instance()->findChildren<QWidget*>()) {
        if (auto* dialog = dynamic_cast<DialogWidget*>(child); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

QWidget* ButtonFor(DialogWidget& dialog, Closing closing)
{
    switch (closing) {
    case Closing::ClickOk:
        return dialog.Control(IDOK);
    case Closing::ClickCancel:
        return dialog.Control(IDCANCEL);
    // The caption's rightmost button: its close button, or the About box's caption OK.
    case Closing::ClickCaptionButton: {
        const auto buttons = dialog.Caption()->findChildren<QToolButton*>();
        return buttons.isEmpty() ? nullptr : buttons.back();
    }
    case Closing::PressEscape:
    case Closing::PressEnter:
        break;
    }
    return nullptr;
}

// Closes the dialog once it is open and waiting, with the mouse on a button or with Escape or
// Enter on what has the focus (the dialog itself where no control takes it), as a person would.
void CloseWhenOpen(Closing closing)
{
    QTimer::singleShot(0, [closing] {
        DialogWidget* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        if (closing == Closing::PressEscape || closing == Closing::PressEnter) {
            QWidget* focused = dialog->focusWidget();
            ASSERT_NE(focused, nullptr);
            QTest::keyClick(focused, closing == Closing::PressEscape ? Qt::Key_Escape : Qt::Key_Return);
            return;
        }
        QWidget* button = ButtonFor(*dialog, closing);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

class KeysAfterDialog : public ShellFixture, public testing::WithParamInterface<KeyAfterDialogCase> {
protected:
    // The program's window is the active one on the desktop, as when the person works in it.
    void SetUp() override
    {
        StartProgram();
        DeviceScreen::Instance()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(DeviceScreen::Instance()));
    }
};

// Full screen, then the dialog, then the key as the desktop's window system delivers it to
// the screen's window: its release must reach the view and leave full screen.
TEST_P(KeysAfterDialog, ReachTheViewWithoutATapFirst)
{
    Command(IDM_FULL_SCREEN);
    ASSERT_TRUE(Frame().IsFullScreen());

    CloseWhenOpen(GetParam().closing);
    Command(GetParam().command);
    ASSERT_EQ(OpenDialog(), nullptr);

    QTest::keyClick(DeviceScreen::Instance()->windowHandle(), GetParam().key);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Frame().IsFullScreen(); }, kDeliveryMilliseconds));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, KeysAfterDialog,
    testing::Values(KeyAfterDialogCase { "ScreenSetClosedBySetThenF1", IDM_SCREEN_SET, Closing::ClickOk, Qt::Key_F1 },
        KeyAfterDialogCase { "ScreenSetClosedThenLetter", IDM_SCREEN_SET, Closing::ClickCaptionButton, Qt::Key_A },
        KeyAfterDialogCase { "ScreenSetEscapedThenArrow", IDM_SCREEN_SET, Closing::PressEscape, Qt::Key_Left },
        KeyAfterDialogCase { "ConfigureOkThenF1", IDM_MEASURE, Closing::ClickOk, Qt::Key_F1 },
        KeyAfterDialogCase { "ConfigureCancelledThenLetter", IDM_MEASURE, Closing::ClickCancel, Qt::Key_A },
        KeyAfterDialogCase { "ConfigureEscapedThenF3", IDM_MEASURE, Closing::PressEscape, Qt::Key_F3 },
        KeyAfterDialogCase { "ConfigureClosedThenComma", IDM_MEASURE, Closing::ClickCaptionButton, Qt::Key_Comma },
        KeyAfterDialogCase { "AboutCaptionOkThenF1", ID_APP_ABOUT, Closing::ClickCaptionButton, Qt::Key_F1 },
        KeyAfterDialogCase { "AboutEscapedThenLetter", ID_APP_ABOUT, Closing::PressEscape, Qt::Key_A },
        KeyAfterDialogCase { "AboutEnteredThenF1", IDM_ABOUT_HELP, Closing::PressEnter, Qt::Key_F1 }),
    [](const auto& info) { return std::string(info.param.name); });

}
