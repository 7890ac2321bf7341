#include "platform/gdi/DefaultFont.h"
#include "tests/TempDirectory.h"

#include <QFontMetrics>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

// The paths a finger takes where a phone has no keys or buttons, against the keys and buttons
// they stand in for: headless runs with --touch-size 7, compared by their traces, sounds and
// snapshots. At the reference pixel 3 mm are 12 pixels and 5 mm 19.
namespace {

const QColor kTaskBar(0x0b, 0x3d, 0x91);
constexpr const char* kProtractorFullScreen = "command 32777\ncommand 32775\n";
// The worked example's four taps, after a measurement from the stored (default) settings.
constexpr const char* kFourPoints = "command 32779\n"
                                    "tap 200 120\nup 200 120\ntap 30 200\nup 30 200\n"
                                    "tap 200 250\nup 200 250\ntap 30 210\nup 30 210\n";
constexpr const char* kThreePoints = "command 32779\n"
                                     "tap 200 120\nup 200 120\ntap 30 200\nup 30 200\n"
                                     "tap 200 250\nup 200 250\n";
// Inside the drawn Undo, at the view's bottom left corner on the 240 x 320 screen.
constexpr const char* kUndoTap = "tap 10 240\nup 10 240\n";

struct Outcome {
    int exitCode;
    std::string trace;
    std::string sounds;
    QImage snapshot;
};

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class TouchPathsTest : public testing::Test {
protected:
    Outcome Run(const std::string& script, const QStringList& extra = { "--touch-size", "7" })
    {
        const TempDirectory directory;
        std::ofstream(directory.File("script.txt")) << script;
        const auto path = [&directory](const char* name) { return QString::fromStdString(directory.File(name)); };
        QProcess process;
        process.start(GRADIX_BINARY_DIR "/gradix",
            QStringList { "--headless", "--registry", path("registry.reg"), "--script", path("script.txt"), "--trace",
                path("trace.txt"), "--sound-log", path("sounds.txt"), "--snapshot", path("shot.png") }
                + extra);
        process.waitForFinished(60000);
        return { process.exitCode(), ReadAll(directory.File("trace.txt")), ReadAll(directory.File("sounds.txt")),
            QImage(path("shot.png")) };
    }
};

TEST_F(TouchPathsTest, ASwipeDownFromTheTopLeavesFullScreenAsTheButtonDoes)
{
    const Outcome full = Run(kProtractorFullScreen);
    ASSERT_EQ(full.exitCode, 0);
    EXPECT_NE(full.snapshot.pixelColor(120, 1), kTaskBar);

    const Outcome swiped = Run(std::string(kProtractorFullScreen) + "tap 120 3\nmove 121 12\nmove 122 22\nup 122 22\n");
    EXPECT_EQ(swiped.snapshot.pixelColor(120, 1), kTaskBar);
    // The swipe's press aimed nothing: the protractor is the one the button brings back.
    EXPECT_EQ(swiped.trace, Run(std::string(kProtractorFullScreen) + "command 32775\n").trace);
}

TEST_F(TouchPathsTest, APressThatIsNoSwipeIsATapWhereItBegan)
{
    const Outcome tapped = Run(std::string(kProtractorFullScreen) + "tap 120 3\nup 120 3\nwait 2500\n");
    const struct {
        const char* name;
        const char* lines;
    } rows[] = {
        { "too short", "tap 120 3\nmove 120 21\nup 120 21\nwait 2500\n" },
        { "upwards", "tap 120 3\nmove 120 0\nup 120 0\nwait 2500\n" },
    };
    for (const auto& row : rows) {
        const Outcome held = Run(std::string(kProtractorFullScreen) + row.lines);
        EXPECT_NE(held.snapshot.pixelColor(120, 1), kTaskBar) << row.name;
        EXPECT_EQ(held.trace, tapped.trace) << row.name;
    }
    // Below the top band a drag is no swipe.
    const Outcome below = Run(std::string(kProtractorFullScreen) + "tap 120 12\nmove 120 60\nup 120 60\n");
    EXPECT_NE(below.snapshot.pixelColor(120, 1), kTaskBar);
}

TEST_F(TouchPathsTest, TheFirstFullScreenSaysHowToLeaveItForTwoSeconds)
{
    const std::string hint = "Swipe down here to leave full screen";
    EXPECT_NE(Run(kProtractorFullScreen).trace.find(hint), std::string::npos);
    EXPECT_EQ(Run(std::string(kProtractorFullScreen) + "wait 2500\n").trace.find(hint), std::string::npos);
    // Once a run: the second full screen goes without it.
    EXPECT_EQ(Run(std::string(kProtractorFullScreen) + "command 32775\nwait 2500\ncommand 32775\n").trace.find(hint),
        std::string::npos);
    // Without a finger's controls full screen is as it always was.
    const Outcome desktop = Run(kProtractorFullScreen, {});
    EXPECT_EQ(desktop.trace.find(hint), std::string::npos);
    EXPECT_NE(
        Run(std::string(kProtractorFullScreen) + "tap 120 3\nmove 120 40\nup 120 40\n", {}).snapshot.pixelColor(120, 1),
        kTaskBar);
}

// The rows a trace line draws on: a line's two ends, a text's or ellipse's top and bottom.
struct Rows {
    int top;
    int bottom;
};

Rows RowsOf(const std::string& line)
{
    std::istringstream words(line);
    std::string kind;
    int numbers[4] {};
    words >> kind >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3];
    if (kind == "bitmap")
        return { numbers[1], numbers[1] + numbers[3] };
    return { std::min(numbers[1], numbers[3]), std::max(numbers[1], numbers[3]) };
}

// While the hint shows, the screen's drawing lies below it: the hint covers nothing.
TEST_F(TouchPathsTest, TheHintCoversNothingOfTheScreen)
{
    const std::string hint = "\"Swipe down here to leave full screen\"";
    for (const char* screen : { "command 32776\n", "command 32777\n", "command 32782\n", kFourPoints }) {
        const std::string trace = Run(std::string(screen) + "command 32775\n").trace;
        std::istringstream lines(trace);
        int hintBottom = -1;
        int drawingTop = 1 << 20;
        for (std::string line; std::getline(lines, line);) {
            if (line.ends_with(hint))
                hintBottom = RowsOf(line).bottom;
            else
                drawingTop = std::min(drawingTop, RowsOf(line).top);
        }
        ASSERT_GT(hintBottom, 0) << screen << trace;
        EXPECT_GE(drawingTop, hintBottom) << screen << trace;
    }
    // A tap meanwhile lands on what is drawn under it: the protractor's ray ends at the finger.
    const std::string aimed = Run(std::string(kProtractorFullScreen) + "tap 120 100\nup 120 100\n").trace;
    EXPECT_NE(aimed.find(" 120 100 dash ff0000"), std::string::npos) << aimed;
}

// The tallest run of rows with ink in columns [left, right) of a snapshot: a digit's or
// capital's height where the columns hold one line of print.
int TallestInk(const QImage& shot, int left, int right, int top, int bottom)
{
    int tallest = 0;
    int run = 0;
    for (int y = top; y < bottom; ++y) {
        bool ink = false;
        for (int x = left; x < right && !ink; ++x)
            ink = qGray(shot.pixel(x, y)) < 128 || qRed(shot.pixel(x, y)) > 2 * qGreen(shot.pixel(x, y)) + 60;
        run = ink ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    return tallest;
}

// Where a finger works the screen, the instruments are read at arm's length: the rulers' labels,
// the measurement's lines and the protractor's reading have digits of 2.5 mm (10 reference
// pixels of 0.26 mm), the handheld's print elsewhere; the inch labels end clear of their marks.
TEST_F(TouchPathsTest, NumbersAreReadableAtArmsLength)
{
    const QStringList finger { "--touch-size", "7", "--screen", "360x720" };
    const QStringList handheld { "--screen", "360x720" };
    constexpr int kDigits = 10;
    // The centimetre labels' first digit (the diagonal's "1 cm"), the measurement's first
    // letters and the reading's opening bracket, below the task and command bars.
    const struct {
        const char* name;
        std::string script;
        int left;
        int right;
        int top;
        int bottom;
    } rows[] = {
        { "ruler labels", "command 32776\n", 56, 62, 90, 400 },
        { "diagonal labels", "command 32780\n", 84, 90, 100, 140 },
        { "measurement lines", kFourPoints, 0, 8, 60, 140 },
        { "protractor reading", "command 32777\ntap 200 100\n", 0, 4, 405, 440 },
    };
    for (const auto& row : rows) {
        const int large = TallestInk(Run(row.script, finger).snapshot, row.left, row.right, row.top, row.bottom);
        const int small = TallestInk(Run(row.script, handheld).snapshot, row.left, row.right, row.top, row.bottom);
        EXPECT_GE(large, kDigits) << row.name;
        EXPECT_LT(small, kDigits) << row.name;
    }
    std::istringstream ruler(Run("command 32776\n", finger).trace);
    for (std::string line; std::getline(ruler, line);) {
        std::istringstream words(line);
        std::string kind;
        int left = 0;
        int top = 0;
        int right = 0;
        words >> kind >> left >> top >> right;
        if (line.ends_with(" inch\"")) {
            EXPECT_LE(right, 360 - 45) << line;
        }
    }
}

TEST_F(TouchPathsTest, TheDrawnUndoDoesWhatButtonTwoDoes)
{
    const Outcome button = Run(std::string(kFourPoints) + "press 2\nrelease 2\npress 2\nrelease 2\n");
    const Outcome undo = Run(std::string(kFourPoints) + kUndoTap + kUndoTap);
    ASSERT_EQ(undo.exitCode, 0);
    EXPECT_EQ(undo.trace, button.trace);
    EXPECT_EQ(undo.sounds, button.sounds);
    EXPECT_NE(undo.trace, Run(kFourPoints).trace);
    EXPECT_NE(undo.trace.find("\"Undo\""), std::string::npos);
    // With nothing to take back there is no Undo, and the tap places the first point.
    EXPECT_EQ(Run(std::string("command 32779\n") + kUndoTap).sounds, "right.wav 0x20000\n");
    // Without a finger's controls nothing is drawn for it.
    EXPECT_EQ(Run(kFourPoints, {}).trace.find("\"Undo\""), std::string::npos);
}

// A label longer than the English one widens the drawn Undo, so that the label's room, as the
// trace gives it, holds the whole word in the screens' font.
TEST_F(TouchPathsTest, TheDrawnUndoHoldsItsGermanLabelWhole)
{
    const Outcome german = Run(kFourPoints, { "--touch-size", "7", "--lang", "de" });
    ASSERT_EQ(german.exitCode, 0);
    const std::size_t label = german.trace.find("\"Zurück\"");
    ASSERT_NE(label, std::string::npos);
    std::istringstream words(german.trace.substr(german.trace.rfind('\n', label) + 1));
    std::string kind;
    int left = 0;
    int right = 0;
    int top = 0;
    words >> kind >> left >> top >> right;
    ASSERT_EQ(kind, "text");
    EXPECT_GE(right - left, QFontMetrics(DefaultFont()).horizontalAdvance(QStringLiteral("Zurück")));
}

TEST_F(TouchPathsTest, DraggingTheNewestPointNudgesItAsTheDirectionKeysDo)
{
    const Outcome keys
        = Run(std::string(kFourPoints) + "keydown 0x25\nkeydown 0x25\nkeydown 0x25\nkeydown 0x28\nkeydown 0x28\n");
    // Pressed 3 mm off the point, dragged three pixels left and two down.
    const Outcome dragged = Run(std::string(kFourPoints) + "tap 37 216\nmove 35 217\nmove 34 218\nup 34 218\n");
    EXPECT_EQ(dragged.trace, keys.trace);
    EXPECT_EQ(dragged.sounds, keys.sounds);
    EXPECT_NE(dragged.trace, Run(kFourPoints).trace);
    // Farther off, the press is ignored as a fifth tap is.
    EXPECT_EQ(Run(std::string(kFourPoints) + "tap 45 216\nmove 42 218\nup 42 218\n").trace, Run(kFourPoints).trace);
}

TEST_F(TouchPathsTest, BeforeTheFourthPointADragMovesThePointItPlaced)
{
    const Outcome placed = Run(std::string(kThreePoints) + "tap 27 212\nup 27 212\n");
    const Outcome dragged = Run(std::string(kThreePoints) + "tap 30 210\nmove 28 211\nmove 27 212\nup 27 212\n");
    EXPECT_EQ(dragged.trace, placed.trace);
    EXPECT_EQ(dragged.sounds, placed.sounds);
}

}
