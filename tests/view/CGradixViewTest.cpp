/*
 * Drives the running program through commands, hot keys, key releases and taps, and checks the
 * view's mode, the frame's rectangle, the stored diagonal and the overlay windows. Tests on
 * `ViewTest` call `StartProgram` before they use `View()` or `Frame()`; `ScreenSizeTest` builds a
 * bare view on a registry file of its own instead. Full screen is the state most tests share: a
 * command enters it, and a second command, a hot key release or a key release leaves it.
 */
#include "platform/core/KeyCodes.h"
#include "platform/window/HotKeys.h"
#include "res/resource.h"
#include "tests/ShellFixture.h"
#include "tests/helpers/RunPaths.h"
#include "tests/helpers/StoredValues.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

LPARAM HotKeyParam(UINT virtualKey, bool released)
{
    // The virtual key sits in the high word and the modifier flags in the low word, as a hot key
    // message carries them. `MOD_KEYUP` is the only difference between a press and its release.
    return static_cast<LPARAM>((virtualKey << 16) | MOD_WIN | (released ? MOD_KEYUP : 0));
}

// Takes raw bytes, not a float, so that a row can store a value of the wrong length.
void StoreScreenSize(const std::vector<BYTE>& bytes) { StoreBytes(CSettingsStore::kScreenSizeValue, bytes); }

}

class ViewTest : public ShellFixture { };

TEST_F(ViewTest, StartsOnThePictureAndTheToolButtonsSwitchModes)
{
    StartProgram();
    EXPECT_EQ(View().Mode(), ModePicture);
    // The diagonal ruler comes twice in a row: choosing the mode already in use must keep it, not
    // switch it off.
    const std::pair<UINT, int> steps[]
        = { { IDM_RULER, ModeRuler }, { IDM_PROTRACTOR, ModeProtractor }, { IDM_DIAGONAL_RULER, ModeDiagonalRuler },
              { IDM_DIAGONAL_RULER, ModeDiagonalRuler }, { IDM_RULER, ModeRuler } };
    for (const auto& [command, mode] : steps) {
        EXPECT_TRUE(Command(command));
        EXPECT_EQ(View().Mode(), mode);
        EXPECT_TRUE(View().IsInvalid());
    }
}

TEST_F(ViewTest, CommandsReachViewFrameAndApplication)
{
    StartProgram();
    EXPECT_TRUE(Command(IDM_RULER)); // the view's
    EXPECT_TRUE(Command(IDM_FULL_SCREEN)); // the frame's
    EXPECT_TRUE(Frame().IsFullScreen());
    EXPECT_TRUE(Command(ID_FILE_NEW)); // the application's: the view keeps its state
    EXPECT_EQ(View().Mode(), ModeRuler);
    // An id that none of the three handles must come back as not handled.
    EXPECT_FALSE(Command(12345));
}

TEST_F(ViewTest, FullScreenTwiceRestoresTheFrameExactly)
{
    StartProgram();
    CRect before;
    Frame().GetWindowRect(&before);
    // The frame leaves the top 26 rows free, so it is 294 high here; full screen takes those rows
    // too and starts at 0.
    EXPECT_EQ(before, (CRect { 0, 26, 240, 320 }));

    Command(IDM_FULL_SCREEN);
    CRect full;
    Frame().GetWindowRect(&full);
    EXPECT_EQ(full, (CRect { 0, 0, 240, 320 }));
    EXPECT_FALSE(m_pScreen->IsTaskBarVisible());
    EXPECT_FALSE(m_pScreen->IsInputPanelButtonVisible());
    EXPECT_FALSE(Frame().CommandBar().IsWindowVisible());

    Command(IDM_FULL_SCREEN);
    CRect after;
    Frame().GetWindowRect(&after);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(m_pScreen->IsTaskBarVisible());
    EXPECT_TRUE(m_pScreen->IsInputPanelButtonVisible());
    EXPECT_TRUE(Frame().CommandBar().IsWindowVisible());
}

TEST_F(ViewTest, TheShellPlacesTheFrameInTheWorkAreaOfAnyScreen)
{
    // On a screen twice as wide and high the strip above the frame is still 26 rows; it does not
    // grow with the screen.
    StartProgram(480, 640);
    CRect frame;
    Frame().GetWindowRect(&frame);
    EXPECT_EQ(frame, (CRect { 0, 26, 480, 640 }));
}

TEST_F(ViewTest, HardwareButtonPressRepeatAndReleaseLeaveFullScreenOnce)
{
    StartProgram();
    Command(IDM_FULL_SCREEN);
    View().OnHotKey(1, HotKeyParam(VK_APP1, false));
    // The held state is read from the class, not from one view. It stays 1 through the repeat and
    // drops to 0 only on the release, which is also what leaves full screen.
    EXPECT_EQ(CGradixView::HotKeyHeld(), 1);
    View().OnHotKey(1, HotKeyParam(VK_APP1, false)); // auto-repeat
    EXPECT_TRUE(Frame().IsFullScreen());
    View().OnHotKey(1, HotKeyParam(VK_APP1, true));
    EXPECT_EQ(CGradixView::HotKeyHeld(), 0);
    EXPECT_FALSE(Frame().IsFullScreen());
}

TEST_F(ViewTest, AMissedReleaseLeavesTheFlagStuckUntilTheNextRelease)
{
    StartProgram();
    View().OnHotKey(2, HotKeyParam(VK_APP2, false));
    Command(IDM_FULL_SCREEN);
    View().OnHotKey(3, HotKeyParam(VK_APP3, false)); // ignored: a press is still held
    EXPECT_TRUE(Frame().IsFullScreen());
    // Button three's release ends the hold that button two began: the held state is not kept per
    // button.
    View().OnHotKey(3, HotKeyParam(VK_APP3, true));
    EXPECT_FALSE(Frame().IsFullScreen());
    // The first message after a release always counts as a press, whatever its bit says.
    Command(IDM_FULL_SCREEN);
    View().OnHotKey(1, HotKeyParam(VK_APP1, true));
    EXPECT_EQ(CGradixView::HotKeyHeld(), 1);
    EXPECT_TRUE(Frame().IsFullScreen());
    // The same message again now finds a press held, so this time it counts as the release and
    // leaves full screen.
    View().OnHotKey(1, HotKeyParam(VK_APP1, true));
    EXPECT_FALSE(Frame().IsFullScreen());
}

// The protractor's radius comes from this area; painting it leaves the frame as it was, so
// leaving full screen puts the window back where it stood before entering.
TEST_F(ViewTest, TheFrameCoversItsWindowOrTheWholeScreenAndPaintingChangesNeither)
{
    StartProgram(480, 640);
    CRect window;
    Frame().GetWindowRect(&window);
    Command(IDM_PROTRACTOR);
    // Paints at once, so the area is compared after the protractor has been drawn and not while a
    // repaint is still waiting.
    View().UpdateWindow();
    EXPECT_TRUE(Frame().ScreenArea() == window);

    Command(IDM_FULL_SCREEN);
    View().UpdateWindow();
    EXPECT_TRUE(Frame().ScreenArea() == (CRect { 0, 0, 480, 640 }));
    Command(IDM_FULL_SCREEN);
    CRect restored;
    Frame().GetWindowRect(&restored);
    EXPECT_TRUE(restored == window);
}

// Where the ray then points is the headless run's to show (HeadlessRunTest).
TEST_F(ViewTest, TapsOutsideMeasurementRepaint)
{
    StartProgram();
    Command(IDM_RULER);
    View().OnLButtonDown(0, { 33, 44 });
    EXPECT_TRUE(View().IsInvalid());
}

TEST_F(ViewTest, InMeasurementDirectionKeysAndButtonTwoKeepFullScreen)
{
    StartProgram();
    Command(IDM_MEASURE_AGAIN);
    Command(IDM_FULL_SCREEN);
    View().OnKeyUp(VK_LEFT, 1, 0);
    View().OnKeyUp(VK_APP2, 1, 0);
    EXPECT_TRUE(Frame().IsFullScreen());
    // An ordinary key does leave full screen in this mode, which shows that the two keys before it
    // were held back on purpose.
    View().OnKeyUp('A', 1, 0);
    EXPECT_FALSE(Frame().IsFullScreen());
}

struct ScreenSizeCase {
    const char* name;
    // Empty means that no value is written at all, not that an empty one is.
    std::vector<BYTE> stored;
    double expected;
};

// Googletest finds this by the argument's type, so it must stay in the same namespace as the
// struct; failures then show the row's name.
void PrintTo(const ScreenSizeCase& row, std::ostream* out) { *out << row.name; }

// Adds the parameter through `WithParamInterface` because the fixture already brings the test base
// class; `TestWithParam` would bring it a second time.
class ScreenSizeTest : public ShellFixture, public testing::WithParamInterface<ScreenSizeCase> { };

TEST_P(ScreenSizeTest, TheViewReadsTheStoredDiagonal)
{
    // The file and its value are in place before the view is built, so the result does not depend
    // on when the view reads them.
    SetRegistryFilePath(m_directory.File("registry.reg"));
    if (!GetParam().stored.empty())
        StoreScreenSize(GetParam().stored);
    CGradixView view;
    EXPECT_EQ(view.ScreenTrueSize().inches, GetParam().expected);
    EXPECT_EQ(view.Mode(), ModePicture);
}

// The float nearest 3.7 widens to 3.700000047683716, so that row can tell a stored 3.7 from the
// default 3.7. Eight or two bytes are not a float's four and give the default, even though the
// eight hold a valid 5.0.
INSTANTIATE_TEST_SUITE_P(Registry, ScreenSizeTest,
    testing::Values(ScreenSizeCase { "Missing", {}, 3.7 }, ScreenSizeCase { "Float3_5", BytesOf(3.5f), 3.5 },
        ScreenSizeCase { "Float3_7", BytesOf(3.7f), 3.700000047683716 },
        ScreenSizeCase { "EightBytes", BytesOf(5.0), 3.7 }, ScreenSizeCase { "TwoBytes", { 0x80, 0x40 }, 3.7 }),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The overlays on screen: shown top-level windows titled as one.
int ShownOverlays()
{
    const auto widgets = QApplication::topLevelWidgets();
    // The list of top-level widgets includes hidden ones, so the title alone would count overlays
    // that are not on screen.
    return static_cast<int>(std::ranges::count_if(widgets,
        [](const QWidget* widget) { return widget->isVisible() && widget->windowTitle().endsWith("overlay"); }));
}

}

TEST_F(ViewTest, OverlayCommandShowsOneOverlayAndLeavesTheWindowAsItWas)
{
    StartProgram();
    Command(IDM_RULER);
    EXPECT_TRUE(Command(IDM_OVERLAY));
    EXPECT_TRUE(Command(IDM_OVERLAY));
    EXPECT_EQ(ShownOverlays(), 1);
    EXPECT_EQ(View().Mode(), ModeRuler);
    EXPECT_TRUE(Frame().IsWindowVisible());
}

TEST_F(ViewTest, OverlayAloneKeepsTheWindowHidden)
{
    // The flag lives in the global application object: it must be set before the start that reads
    // it, and cleared afterwards so that later tests start with their window.
    theApp.m_bOverlay = true;
    StartProgram();
    theApp.m_bOverlay = false;
    EXPECT_EQ(ShownOverlays(), 1);
    EXPECT_FALSE(Frame().IsWindowVisible());
}
