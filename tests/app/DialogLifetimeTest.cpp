/*
 * Checks that opening and closing a dialog repeatedly leaves the number of live Qt objects
 * unchanged. Dialogs opened by a command run under the installed driver, while the message box is
 * closed by a click queued beforehand. Live objects are counted after a first opening and again
 * after the repeated ones, and the two counts must be equal.
 */
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/MessageBoxWidget.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/HostDriver.h"
#include "res/resource.h"
#include "tests/ShellFixture.h"
#include "tests/helpers/DialogCancelling.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr int kCycles = 25;

void OkLater()
{
    // A zero timer fires only when an event loop runs, here the one that waits for the message
    // box, so the box is open by then.
    QTimer::singleShot(0, [] {
        auto* box = OpenMessageBox();
        ASSERT_NE(box, nullptr);
        box->repaint();
        box->OkButton()->click();
    });
}

// Every live object: the application's, and each top-level widget with its descendants.
struct LiveObjects {
    qsizetype widgets { 0 };
    qsizetype objects { 0 };

    static LiveObjects Count()
    {
        LiveObjects live { QApplication::allWidgets().size(), qApp->findChildren<QObject*>().size() };
        // Top-level widgets are not children of the application object, so each adds itself and
        // its descendants: one with 3 descendants adds 4.
        for (QWidget* window : QApplication::topLevelWidgets())
            live.objects += 1 + window->findChildren<QObject*>().size();
        return live;
    }

    bool operator==(const LiveObjects&) const = default;
};

void PrintTo(const LiveObjects& live, std::ostream* out)
{
    *out << live.widgets << " widgets, " << live.objects << " objects";
}

// A dialog the program opens by a command; without a command, a message box.
struct DialogCase {
    const char* name;
    UINT command;
};

void PrintTo(const DialogCase& row, std::ostream* out) { *out << row.name; }

class DialogLifetime : public ShellFixture, public testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override
    {
        HostDriver::Install(&m_driver);
        StartProgram();
    }

    void TearDown() override
    {
        ShellFixture::TearDown();
        // The driver is a member of the fixture, so its pointer is withdrawn before the fixture is
        // destroyed, but after the program has ended.
        HostDriver::Install(nullptr);
    }

    void OpenAndClose()
    {
        if (GetParam().command) {
            Command(GetParam().command);
            return;
        }
        OkLater();
        AfxMessageBox("Nothing to measure yet.", 0);
    }

    CancellingDriver m_driver;
};

TEST_P(DialogLifetime, LeavesNoWidgetOrObjectBehind)
{
    // Opened once before counting, so that objects created on first use and then kept do not count
    // as left behind.
    OpenAndClose();
    const LiveObjects before = LiveObjects::Count();

    for (int cycle = 0; cycle < kCycles; ++cycle)
        OpenAndClose();

    EXPECT_EQ(LiveObjects::Count(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogLifetime,
    testing::Values(DialogCase { "About", ID_APP_ABOUT }, DialogCase { "ScreenSize", IDM_SCREEN_SET },
        DialogCase { "Configure", IDM_MEASURE }, DialogCase { "MessageBox", 0 }),
    [](const auto& info) { return std::string(info.param.name); });

}
