#include "dialogs/ConfigureDlgIds.h"
#include "dialogs/ScreenSizeDlgIds.h"
#include "platform/dialogs/DialogWidget.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/HostDriver.h"
#include "platform/window/TouchTarget.h"
#include "res/resource.h"
#include "tests/ShellFixture.h"
#include "tests/helpers/DialogCancelling.h"
#include "tests/helpers/TouchSize.h"

#include <QApplication>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <string>
#include <vector>

// A phone's keyboard takes the bottom of the screen: the window, and with it the screen, is
// left with the top part. Every dialog keeps its OK and Cancel in sight, and the edit being
// typed into scrolls into view, with a scroll bar a finger can take; with the whole screen back,
// the dialog is as it was.
namespace {

constexpr int kScreenWidth = 360;
constexpr int kScreenHeight = 720;
constexpr int kAboveKeyboard = 300;

bool InSight(const DialogWidget& window, QWidget* control)
{
    const QRect shown = window.rect();
    const QRect rect(control->mapTo(&window, QPoint(0, 0)), control->size());
    if (!shown.contains(rect))
        return false;
    auto* scroller = window.findChild<QScrollArea*>();
    if (!scroller->widget()->isAncestorOf(control))
        return true;
    const QRect viewport(scroller->viewport()->mapTo(&window, QPoint(0, 0)), scroller->viewport()->size());
    return viewport.contains(rect);
}

struct KeyboardCase {
    const char* name;
    UINT command;
    int radio; // the choice that enables the edit
    int edit;
};

void PrintTo(const KeyboardCase& row, std::ostream* out) { *out << row.name; }

// Shrinks the screen as the keyboard comes up, with the focus in the dialog's lowest edit.
class KeyboardDriver : public CancellingDriver {
public:
    explicit KeyboardDriver(const KeyboardCase& row)
        : m_nRadio(row.radio)
        , m_nEdit(row.edit)
    {
    }

    bool RunModal(CWnd& window, const std::function<bool()>& done) override
    {
        auto* dialog = dynamic_cast<CDialog*>(&window);
        DialogWidget* widget = dialog ? dialog->Window() : nullptr;
        if (widget) {
            std::vector<QWidget*> buttons { widget->Control(IDOK), widget->Control(IDCANCEL) };
            const QRect before = buttons[0]->geometry();
            static_cast<QRadioButton*>(widget->Control(m_nRadio))->click();
            widget->Control(m_nEdit)->setFocus();
            DeviceScreen::Instance()->resize(kScreenWidth, kAboveKeyboard);
            QApplication::processEvents();
            for (QWidget* button : buttons)
                EXPECT_TRUE(InSight(*widget, button)) << widget->ControlId(button);
            EXPECT_TRUE(InSight(*widget, widget->Control(m_nEdit)));
            EXPECT_EQ(widget->ControlId(buttons[0]), IDOK);
            QScrollBar* bar = widget->findChild<QScrollArea*>()->verticalScrollBar();
            EXPECT_TRUE(bar->isVisible());
            EXPECT_GE(bar->width(), TouchTargetPixels());
            DeviceScreen::Instance()->resize(kScreenWidth, kScreenHeight);
            QApplication::processEvents();
            EXPECT_EQ(buttons[0]->geometry(), before);
            EXPECT_TRUE(widget->ShowsWholeClient());
        }
        return CancellingDriver::RunModal(window, done);
    }

private:
    int m_nRadio;
    int m_nEdit;
};

class KeyboardShownTest : public ShellFixture, public testing::WithParamInterface<KeyboardCase> {
protected:
    void SetUp() override { SetTouchSizeMm(TouchTarget::kPhoneMm); }

    void TearDown() override
    {
        ShellFixture::TearDown();
        HostDriver::Install(nullptr);
        SetTouchSizeMm(std::nullopt);
    }
};

TEST_P(KeyboardShownTest, OkAndCancelStayInSightAndTheEditScrollsIntoView)
{
    KeyboardDriver driver(GetParam());
    HostDriver::Install(&driver);
    StartProgram(kScreenWidth, kScreenHeight);
    EXPECT_TRUE(Command(GetParam().command));
}

INSTANTIATE_TEST_SUITE_P(EveryDialogWithAnEdit, KeyboardShownTest,
    testing::Values(KeyboardCase { "ScreenSize", IDM_SCREEN_SET, IDC_CUSTOM_SIZE, IDC_CUSTOM_INCHES },
        KeyboardCase { "Configure", IDM_MEASURE, IDC_MANUAL_ANGLE, IDC_ANGLE_BOTTOM }),
    [](const auto& info) { return std::string(info.param.name); });

}
