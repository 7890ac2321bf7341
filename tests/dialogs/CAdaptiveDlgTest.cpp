/*
 * Creates the three dialogs on emulated screens of several sizes and checks full-screen state,
 * command bar and window rectangle. A table of screens is crossed with a table of dialog
 * factories, so one test body covers each pair. The emulated screen has to exist before a dialog
 * is constructed, because the full-screen choice is already visible before Create. Separate tests
 * pin the positions on one large screen and the way the About box closes.
 */
#include "dialogs/CAboutDlg.h"
#include "dialogs/CConfigureDlg.h"
#include "dialogs/CScreenSizeDlg.h"
#include "platform/automation/DialogScript.h"

#include "platform/window/EmulatedScreen.h"
#include "tests/dialogs/DlgTestSupport.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// The work area starts at this y: full-screen dialogs begin here, and template position 0,0 lands
// here on the screen.
constexpr int kTaskBarHeight = 26;

struct ScreenCase {
    std::string name;
    int width;
    int height;
    // The expected outcome, written out by hand so that the test does not repeat the rule it
    // checks.
    bool small;
};

void PrintTo(const ScreenCase& row, std::ostream* stream) { *stream << row.name; }

struct DialogCase {
    std::string name;
    // A factory and not a dialog, since these rows are built when the suite is registered, before
    // any test has set up its screen.
    std::function<std::unique_ptr<CDialog>()> make;
    bool centred; // else at its template's position, 0,0 of the work area
};

void PrintTo(const DialogCase& row, std::ostream* stream) { *stream << row.name; }

class CAdaptiveDlgTest : public testing::TestWithParam<std::tuple<ScreenCase, DialogCase>> {
protected:
    TemporaryRegistry m_registry;
    MessageLog m_messages;
};

// Small screens (240 pixels or less either way) get full-screen dialogs below the task bar;
// larger ones get the template's size, with the command bar hidden.
TEST_P(CAdaptiveDlgTest, FitsTheDialogToTheScreen)
{
    const auto& [screenCase, dialogCase] = GetParam();
    EmulatedScreen screen(screenCase.width, screenCase.height);
    auto dialog = dialogCase.make();
    // Checked before and after Create: the constructor makes the choice, and creating the window
    // must not change it.
    EXPECT_EQ(dialog->m_bFullScreen, screenCase.small ? TRUE : FALSE);

    ASSERT_TRUE(dialog->Create());

    EXPECT_EQ(dialog->m_bFullScreen, screenCase.small ? TRUE : FALSE);
    EXPECT_EQ(dialog->IsCommandBarHidden(), screenCase.small ? FALSE : TRUE);
    CRect window;
    dialog->GetWindowRect(&window);
    if (screenCase.small) {
        // The bottom is the screen's full height, not that height less the bar: on 240x320 the
        // window runs from y 26 to 320.
        EXPECT_EQ(window, (CRect { 0, kTaskBarHeight, screenCase.width, screenCase.height }));
    } else {
        // A strictly smaller width tells a template-sized dialog from one stretched over the
        // screen.
        EXPECT_LT(window.Width(), screenCase.width);
        // For a centred window left plus right equals the screen width, give or take one for
        // rounding. A window 301 wide on 480 would run from 89 to 390, a sum of 479.
        if (dialogCase.centred)
            EXPECT_NEAR(window.left + window.right, screenCase.width, 1);
        else
            EXPECT_EQ((CPoint { window.left, window.top }), (CPoint { 0, kTaskBarHeight }));
        EXPECT_GE(window.top, kTaskBarHeight);
        EXPECT_LE(window.bottom, screenCase.height);
    }
}

std::unique_ptr<CDialog> About() { return std::make_unique<CAboutDlg>(); }
std::unique_ptr<CDialog> ScreenSize() { return std::make_unique<CScreenSizeDlg>(); }
std::unique_ptr<CDialog> Configure() { return std::make_unique<CConfigureDlg>(); }

// Five screens by three dialogs give 15 cases. 240x240 and 241x241 sit on either side of the
// limit.
INSTANTIATE_TEST_SUITE_P(Screens, CAdaptiveDlgTest,
    testing::Combine(testing::Values(ScreenCase { "Portrait240x320", 240, 320, true },
                         ScreenCase { "Landscape320x240", 320, 240, true }, ScreenCase { "Square240", 240, 240, true },
                         ScreenCase { "Square241", 241, 241, false }, ScreenCase { "Large480x640", 480, 640, false }),
        testing::Values(DialogCase { "About", About, true }, DialogCase { "ScreenSize", ScreenSize, false },
            DialogCase { "Configure", Configure, false })),
    [](const auto& info) { return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name; });

// At its template size a dialog sits at its template's position, 0,0 of its owner's client
// area (the work area when the program's window is not there); the About box then centres
// itself over its owner.
TEST(CAdaptiveDlgPlacement, TemplatePositionAndTheAboutBoxCentredOverTheWorkArea)
{
    TemporaryRegistry registry;
    EmulatedScreen screen(480, 640);
    CScreenSizeDlg screenSize;
    CConfigureDlg configure;
    CAboutDlg about;
    ASSERT_TRUE(screenSize.Create());
    ASSERT_TRUE(configure.Create());
    ASSERT_TRUE(about.Create());
    CRect window;
    screenSize.GetWindowRect(&window);
    EXPECT_EQ((CPoint { window.left, window.top }), (CPoint { 0, kTaskBarHeight }));
    configure.GetWindowRect(&window);
    EXPECT_EQ((CPoint { window.left, window.top }), (CPoint { 0, kTaskBarHeight }));
    about.GetWindowRect(&window);
    // The work area runs from 26 to 640, so top plus bottom must come to 666, twice its middle.
    // Centring over the whole screen would give 640 and fail.
    EXPECT_NEAR(window.top + window.bottom, kTaskBarHeight + 640, 1);
    EXPECT_NEAR(window.left + window.right, 480, 1);
}

TEST(CAboutDlgTest, HasNoButtonsOfItsOwnAndClosesWithTheCaptionOk)
{
    EmulatedScreen screen(240, 320);
    CAboutDlg dialog;
    ASSERT_TRUE(dialog.Create());
    std::string error;
    // 1 is the id of IDOK. The click is refused because the box has no such control, and a refused
    // action must leave it open.
    EXPECT_FALSE(ApplyDialogScriptAction(dialog, { "click", "1" }, error));
    EXPECT_TRUE(dialog.IsOpen());

    // The script's "ok" takes another way than a click on a control, so it works with the
    // caption's OK and still yields IDOK.
    Act(dialog, "ok");

    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(dialog.GetResult(), IDOK);
}

}
