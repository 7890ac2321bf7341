/*
 * Works the calibration screen by keys, taps and mouse drags and checks the diagonal it saves. The
 * right edge of a drawn card is moved to some column, and confirming turns that column into a
 * diagonal in inches, kept both in the view and as the stored screen size. Cancelling or choosing
 * another tool stores nothing. The last test runs the built program in separate processes that
 * share only a registry file, to show that the saved value shapes the rulers of a later run.
 */
#include "dialogs/SaveFailure.h"
#include "platform/core/KeyCodes.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/window/SystemMetrics.h"
#include "res/resource.h"
#include "scales/CardCalibration.h"
#include "tests/ShellFixture.h"
#include "tests/helpers/RunPaths.h"
#include "tests/helpers/StoredValues.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One way a person works the calibration screen, on a given screen, from the ruler.
struct CalibrationRun {
    const char* name;
    int width;
    int height;
    std::vector<UINT> keys; // pressed in order; Return or Escape last, if at all
    std::vector<CPoint> taps; // a negative y counts up from the bottom of the view
    bool saved;
    // In pixels, which is also the column where the card's edge stood when it was confirmed.
    int cardWidth; // the card width the diagonal was taken from, when saved
};

void PrintTo(const CalibrationRun& row, std::ostream* out) { *out << row.name; }

// 240 x 320 gives 400 and 480 x 640 gives 800, the figures behind the expected diagonals below.
double DiagonalPixels(int width, int height) { return std::sqrt(double(width) * width + double(height) * height); }

class CalibrationTest : public ShellFixture, public testing::WithParamInterface<CalibrationRun> { };

TEST_P(CalibrationTest, ConfirmingStoresTheCardsDiagonalAndCancellingStoresNothing)
{
    const CalibrationRun& row = GetParam();
    StartProgram(row.width, row.height);
    // An unrelated value, checked at the end: saving the diagonal must leave the rest of the
    // registry alone.
    StoreValue("MountainHeight", 12.0);
    // Leaving the calibration goes back to the mode it was opened from, so the ruler chosen here
    // is the mode expected at the end.
    Command(IDM_RULER);
    Command(IDM_CALIBRATE);
    ASSERT_EQ(View().Mode(), ModeCalibrate);
    CRect client;
    View().GetClientRect(&client);
    // Taps go before keys. A y of -10 lands ten rows above the view's bottom edge, where OK and
    // Cancel are drawn, whatever the view's height.
    for (const CPoint tap : row.taps)
        View().OnLButtonDown(0, { tap.x, tap.y < 0 ? client.Height() + tap.y : tap.y });
    for (const UINT key : row.keys)
        View().OnKeyDown(key, 1, 0);

    EXPECT_EQ(View().Mode(), ModeRuler);
    const auto stored = StoredBytes(CSettingsStore::kScreenSizeValue);
    if (!row.saved) {
        EXPECT_EQ(View().ScreenTrueSize().inches, CTrueSize::DefaultInches());
        EXPECT_FALSE(stored);
        return;
    }
    // The card's 53.98 mm are 2.125 inches; if they cover 235 pixels of a 400 pixel diagonal, the
    // diagonal is 2.125 * 400 / 235, about 3.62 inches. The cast comes first because a float is
    // stored and the view must hold that same float widened.
    const float expected = static_cast<float>(53.98 / 25.4 * DiagonalPixels(row.width, row.height) / row.cardWidth);
    EXPECT_EQ(View().ScreenTrueSize().inches, static_cast<double>(expected));
    EXPECT_EQ(stored, BytesOf(expected));
    EXPECT_EQ(StoredBytes("MountainHeight"), BytesOf(12.0));
}

const UINT kRight = VK_RIGHT;
const UINT kOk = VK_RETURN;

// At the default 3.7 inches the card is 229.75 pixels wide on 240 x 320, so the edge opens at 230
// and five single steps reach 235. On 480 x 640 it opens at 460; up and down move it by ten, left
// by one: 460 + 10 - 10 - 10 - 1 = 449. Of two taps the later counts, and 300 pixels on 1080 x
// 1920 make about 15.6 inches. A tap at 5000 stops at the last column, 239. A tap on OK at x 120
// confirms without moving the edge from 150.
INSTANTIATE_TEST_SUITE_P(Screens, CalibrationTest,
    testing::Values(CalibrationRun { "FiveRightArrowsOn240x320", 240, 320,
                        { kRight, kRight, kRight, kRight, kRight, kOk }, {}, true, 235 },
        CalibrationRun { "UpDownLeftOn480x640", 480, 640, { VK_UP, VK_DOWN, VK_DOWN, VK_LEFT, kOk }, {}, true, 449 },
        CalibrationRun {
            "TapsPast15InchesOn1080x1920", 1080, 1920, { kOk }, { { 600, 100 }, { 300, 100 } }, true, 300 },
        CalibrationRun { "TapBeyondTheViewOn240x320", 240, 320, { kOk }, { { 5000, 100 } }, true, 239 },
        CalibrationRun { "EscapeCancels", 240, 320, { kRight, VK_ESCAPE }, {}, false, 0 },
        CalibrationRun { "TheDrawnOkControlConfirms", 240, 320, {}, { { 150, 100 }, { 120, -10 } }, true, 150 },
        CalibrationRun { "TheDrawnCancelControlCancels", 240, 320, {}, { { 150, 100 }, { 200, -10 } }, false, 0 }),
    [](const testing::TestParamInfo<CalibrationRun>& info) { return std::string(info.param.name); });

class CalibrationShellTest : public ShellFixture { };

TEST_F(CalibrationShellTest, AToolButtonCancelsAndReturningLaterStartsAfresh)
{
    StartProgram();
    Command(IDM_PROTRACTOR);
    Command(IDM_CALIBRATE);
    View().OnKeyDown(VK_RIGHT, 1, 0);
    Command(IDM_DIAGONAL_RULER);
    EXPECT_EQ(View().Mode(), ModeDiagonalRuler);
    EXPECT_FALSE(StoredBytes(CSettingsStore::kScreenSizeValue));
    // Opened from the diagonal ruler this time, so Escape must return there and not to the
    // protractor of the first visit.
    Command(IDM_CALIBRATE);
    View().OnKeyDown(VK_ESCAPE, 1, 0);
    EXPECT_EQ(View().Mode(), ModeDiagonalRuler);
}

TEST_F(CalibrationShellTest, AFailedSaveSaysSoAndStaysOnTheCalibration)
{
    StartProgram();
    std::vector<std::string> messages;
    // Answers the message box in place of a person, so the test does not wait on it.
    SetMessageBoxHandler([&messages](const std::string& text) {
        messages.push_back(text);
        return IDOK;
    });
    Command(IDM_CALIBRATE);
    View().OnKeyDown(VK_RIGHT, 1, 0);
    // A directory under the registry file's name makes the save fail. It is created only after the
    // start, so that just the save meets it.
    std::filesystem::create_directory(m_directory.File("registry.reg"));
    View().OnKeyDown(VK_RETURN, 1, 0);
    // The handler holds a reference to the local `messages`, so it is removed before that goes out
    // of scope.
    SetMessageBoxHandler(nullptr);
    EXPECT_EQ(messages, std::vector<std::string> { SaveFailure::kText });
    EXPECT_EQ(View().Mode(), ModeCalibrate);
    EXPECT_EQ(View().ScreenTrueSize().inches, CTrueSize::DefaultInches());
}

// Through the real pointer path: the widget gets the mouse, the view the stylus's down, moves and up.
TEST_F(CalibrationShellTest, ADragMovesTheCardsEdgeWithTheStylusAndLiftingLeavesItThere)
{
    StartProgram();
    Command(IDM_CALIBRATE);
    QWidget* view = View().Widget();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(120, 100));
    QTest::mouseMove(view, QPoint(140, 104));
    QTest::mouseMove(view, QPoint(160, 108));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(160, 108));
    // With the button up this move must be ignored; were it followed, the card would be 40 pixels
    // wide instead of 160.
    QTest::mouseMove(view, QPoint(40, 108));
    View().OnKeyDown(VK_RETURN, 1, 0);
    const float expected = static_cast<float>(53.98 / 25.4 * DiagonalPixels(240, 320) / 160);
    EXPECT_EQ(StoredBytes(CSettingsStore::kScreenSizeValue), BytesOf(expected));
}

// Full screen gives the view more height but leaves the screen as it was: the card stays put.
TEST_F(CalibrationShellTest, FullScreenKeepsTheCardWhereItWas)
{
    StartProgram();
    Command(IDM_CALIBRATE);
    View().OnLButtonDown(0, { 150, 100 });
    Command(IDM_FULL_SCREEN);
    // Lets the view take its new size before Return confirms, so that the save happens in full
    // screen.
    QCoreApplication::processEvents();
    View().OnKeyDown(VK_RETURN, 1, 0);
    // Still the whole screen's diagonal, 400 pixels, and the edge tapped at 150: the view's own
    // height has no part in it.
    const float expected = static_cast<float>(53.98 / 25.4 * DiagonalPixels(240, 320) / 150);
    EXPECT_EQ(StoredBytes(CSettingsStore::kScreenSizeValue), BytesOf(expected));
}

TEST_F(CalibrationShellTest, ADragThatStartsOnCancelMovesNothing)
{
    StartProgram();
    Command(IDM_RULER);
    Command(IDM_CALIBRATE);
    CRect client;
    View().GetClientRect(&client);
    QWidget* view = View().Widget();
    // The press is on Cancel, so the whole gesture belongs to it: the calibration closes though
    // the pointer is let go over the card's area.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(200, client.Height() - 10));
    QTest::mouseMove(view, QPoint(100, 100));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(View().Mode(), ModeRuler);
    EXPECT_FALSE(StoredBytes(CSettingsStore::kScreenSizeValue));
}

// Runs the built program on the given registry file, feeds it the script through standard input
// and returns the text of the trace it wrote. A trace that cannot be opened reads as empty text.
std::string RunHeadless(const std::string& registry, const std::string& script, const std::string& trace)
{
    QProcess process;
    process.start(GRADIX_BINARY_DIR "/gradix",
        { "--headless", "--registry", QString::fromStdString(registry), "--script", "-", "--trace",
            QString::fromStdString(trace) });
    process.write(script.c_str());
    // Ends the input, so that a program reading the script to its end does not wait for more.
    process.closeWriteChannel();
    process.waitForFinished(30000);
    std::ifstream file(trace);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The whole program: a calibration in one run draws the next run's rulers exactly as the
// same diagonal stored directly does.
TEST(CalibrationProgramTest, ASecondRunDrawsTheRulersForTheCalibratedDiagonal)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("gradix-calibration-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string calibrated = (folder / "calibrated.reg").string();
    const std::string direct = (folder / "direct.reg").string();
    // The tap puts the edge at 150, the right arrow (0x27) moves it to 151 and Return (0x0D)
    // saves, hence the 400 / 151 below, about 5.63 inches.
    RunHeadless(calibrated, "command 32781\ntap 150 100\nkeydown 0x27\nkeydown 0x0D\n", (folder / "a.txt").string());
    const float diagonal = static_cast<float>(53.98 / 25.4 * 400 / 151);
    SetRegistryFilePath(direct);
    StoreValue(CSettingsStore::kScreenSizeValue, diagonal);
    for (const char* ruler : { "command 32776\n", "command 32780\n" }) {
        const std::string fromCalibration = RunHeadless(calibrated, ruler, (folder / "b.txt").string());
        // Two empty traces would also be equal, so the comparison counts only once a line is known
        // to have been drawn.
        EXPECT_NE(fromCalibration.find("line "), std::string::npos) << ruler;
        EXPECT_EQ(fromCalibration, RunHeadless(direct, ruler, (folder / "c.txt").string())) << ruler;
    }
    std::filesystem::remove_all(folder);
}

}
