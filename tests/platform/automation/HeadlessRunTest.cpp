/*
 * Starts the built program as a process of its own, without a window, and judges it by what it
 * leaves behind: exit status, standard output and error, the snapshot, the trace of the view and
 * the sound log. A test writes a script of commands, taps and dialog answers, and the fixture runs
 * it with its files in the directory of the test. Runs within one test share that directory and
 * the registry path in it. Tests that talk to the program while it runs drive the process
 * themselves.
 */
#include "tests/SessionBus.h"
#include "tests/TempDirectory.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

namespace {

// exitCode is -1 when the program crashed, which matches neither the 0 nor the 2 that the tests
// look for.
struct RunResult {
    int exitCode;
    std::string out;
    std::string err;
};

class HeadlessRunTest : public testing::Test {
protected:
    // Writes the script and runs it with each output sent to a file of a fixed name, which Read
    // and Path find again. The options in extra come after these. The next Run writes to the same
    // files, so a test that compares two runs reads the first one's output before starting the
    // second.
    RunResult Run(const std::string& script, QStringList extra = {})
    {
        // The unnamed stream is closed at the end of this statement, so the script is complete on
        // disk before the program opens it.
        std::ofstream(m_directory.File("script.txt")) << script;
        QStringList arguments { "--headless", "--registry", Path("registry.reg"), "--script", Path("script.txt"),
            "--snapshot", Path("snapshot.png"), "--trace", Path("trace.txt"), "--sound-log", Path("sounds.txt") };
        return RunProgram(arguments + extra);
    }

    RunResult RunProgram(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(GRADIX_BINARY_DIR "/gradix", arguments);
        process.waitForFinished(60000);
        return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString() };
    }

    QString Path(const char* name) const { return QString::fromStdString(m_directory.File(name)); }

    std::string Read(const char* name) const
    {
        std::ifstream file(m_directory.File(name));
        return { std::istreambuf_iterator<char>(file), {} };
    }

    TempDirectory m_directory;
    QProcessEnvironment m_environment { QProcessEnvironment::systemEnvironment() };
};

const QColor kTaskBar(0x0b, 0x3d, 0x91);

}

TEST_F(HeadlessRunTest, FullScreenHidesTaskBarAndCommandBar)
{
    // 32776 is the straight ruler and 32775 the full screen. The pixel (120, 2) lies in the task
    // bar's band, so it has the bar's colour in the first run and the white of the view in the
    // second.
    ASSERT_EQ(Run("command 32776\n").exitCode, 0);
    QImage normal(Path("snapshot.png"));
    ASSERT_EQ(normal.size(), QSize(240, 320));
    EXPECT_EQ(normal.pixelColor(120, 2), kTaskBar);

    ASSERT_EQ(Run("command 32776\ncommand 32775\n").exitCode, 0);
    QImage full(Path("snapshot.png"));
    EXPECT_EQ(full.pixelColor(120, 2), QColor(Qt::white));
    EXPECT_EQ(full.pixelColor(120, 40), QColor(Qt::white));
}

TEST_F(HeadlessRunTest, TraceHoldsTheLastPaintOfTheView)
{
    // 0x8008 is 32776, so this also shows that numbers may be hexadecimal and that comment lines
    // and empty lines are passed over.
    ASSERT_EQ(Run("# the straight ruler\n\ncommand 0x8008\n").exitCode, 0);
    const std::string trace = Read("trace.txt");
    EXPECT_EQ(trace.substr(0, trace.find('\n')), "line 0 10 45 10 solid 000000");
}

TEST_F(HeadlessRunTest, TapsOutsideMeasurementAimTheProtractor)
{
    // The tap comes while the ruler is shown, and the protractor chosen after it still uses the
    // point: its dashed ray runs from (0, 147) to (33, 44).
    ASSERT_EQ(Run("command 32776\ntap 33 44\ncommand 32777\n").exitCode, 0);
    EXPECT_NE(Read("trace.txt").find("line 0 147 33 44 dash ff0000\n"), std::string::npos);
}

TEST_F(HeadlessRunTest, ScreenOptionSizesTheSnapshot)
{
    ASSERT_EQ(Run("command 32776\n", { "--screen", "480x640" }).exitCode, 0);
    EXPECT_EQ(QImage(Path("snapshot.png")).size(), QSize(480, 640));
}

TEST_F(HeadlessRunTest, ExitEndsTheScriptWithStatusZero)
{
    // The second line would stop the run with status 2 if it were acted on, so status 0 shows that
    // 32772 ends the script there.
    const auto result = Run("command 32772\ntap 1 nonsense\n");
    EXPECT_EQ(result.exitCode, 0);
}

struct BadScript {
    const char* name;
    const char* script;
    const char* message;
};

void PrintTo(const BadScript& row, std::ostream* out) { *out << row.name; }

class BadScriptTest : public HeadlessRunTest, public testing::WithParamInterface<BadScript> { };

TEST_P(BadScriptTest, StopsWithTheLineNumberAndStatusTwo)
{
    const auto result = Run(GetParam().script);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Lines, BadScriptTest,
    testing::Values(BadScript { "UnknownAction", "command 32776\nfly 3\n", "script line 2: unknown action 'fly'" },
        BadScript { "MissingArgument", "tap 10\n", "script line 1:" },
        BadScript { "NotANumber", "\n\ncommand ruler\n", "script line 3:" },
        BadScript { "ButtonOutOfRange", "press 5\n", "script line 1:" },
        BadScript { "DialogWithoutDialog", "dialog ok\n", "script line 1: no dialog is open" },
        BadScript { "MoveWithTheStylusUp", "command 32776\nmove 5 5\n", "script line 2: the stylus is up" },
        BadScript { "UpTwice", "tap 1 1\nup 1 1\nup 2 2\n", "script line 3: the stylus is up" },
        BadScript { "WaitTooLong", "wait 3600001\n", "script line 1: 'wait' takes milliseconds" },
        BadScript { "WaitBackwards", "wait -1\n", "script line 1: 'wait' takes milliseconds" },
        BadScript { "ResizeBelowTheSmallestScreen", "resize 63 100\n",
            "script line 1: 'resize' takes a width and a height from 64 to 8192" },
        BadScript { "ResizeAboveTheLargestScreen", "resize 100 8193\n", "script line 1: 'resize'" },
        BadScript { "ResizeWithOneSide", "resize 100\n", "script line 1: 'resize'" }),
    [](const auto& info) { return std::string(info.param.name); });

// No instrument reacts to moves yet, so a drag paints what its tap alone paints.
TEST_F(HeadlessRunTest, DragAndWaitLeaveTheTapsPicture)
{
    ASSERT_EQ(Run("command 32777\ntap 60 120\n").exitCode, 0);
    const std::string tapped = Read("trace.txt");
    // The tap leaves the stylus down, so move and up are accepted after it. A wait of 0 is valid
    // too, while -1 is refused above.
    const auto result = Run("command 32777\ntap 60 120\nmove 100 120\nwait 30\nup 100 120\nwait 0\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(Read("trace.txt"), tapped);
}

// The second line fails while standard input stays open: read whole first, the run would
// still be waiting for its end.
TEST_F(HeadlessRunTest, StandardInputIsActedOnAsLinesArrive)
{
    // Run would hand over a finished script file; here the pipe has to stay open, so nothing
    // closes the write channel.
    QProcess process;
    process.start(GRADIX_BINARY_DIR "/gradix",
        { "--headless", "--registry", Path("registry.reg"), "--sound-log", Path("sounds.txt"), "--script", "-" });
    ASSERT_TRUE(process.waitForStarted());
    process.write("command 32776\nfly\n");
    const bool finished = process.waitForFinished(30000);
    if (!finished)
        process.kill();
    ASSERT_TRUE(finished);
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_NE(
        process.readAllStandardError().toStdString().find("script line 2: unknown action 'fly'"), std::string::npos);
}

TEST_F(HeadlessRunTest, HelpVersionAndBadOptions)
{
    EXPECT_EQ(RunProgram({ "--help" }).exitCode, 0);
    EXPECT_NE(RunProgram({ "--version" }).out.find("gradix "), std::string::npos);
    const auto unknown = RunProgram({ "--frobnicate" });
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("--frobnicate"), std::string::npos);
    EXPECT_EQ(RunProgram({ "--headless", "--screen", "12x9000" }).exitCode, 2);
    EXPECT_EQ(RunProgram({ "--snapshot", "x.png" }).exitCode, 2);
    EXPECT_EQ(RunProgram({ "--headless", "--script", Path("missing.txt") }).exitCode, 2);
}

// A file named on the command line is the document's, which reads nothing: the run is the same.
TEST_F(HeadlessRunTest, AFileArgumentStartsAsUsualWhetherItExistsOrNot)
{
    ASSERT_EQ(Run("command 32776\n").exitCode, 0);
    const std::string plain = Read("trace.txt");
    std::ofstream(m_directory.File("note.txt")) << "not a measurement\n";
    for (const char* file : { "note.txt", "missing.txt" }) {
        const auto result = Run("command 32776\n", { Path(file) });
        EXPECT_EQ(result.exitCode, 0) << file << ": " << result.err;
        EXPECT_EQ(Read("trace.txt"), plain) << file;
    }
    EXPECT_EQ(RunProgram({ "--headless", Path("note.txt"), Path("missing.txt") }).exitCode, 2);
}

struct OpenScript {
    const char* name;
    std::string script;
    std::string out;
};

void PrintTo(const OpenScript& row, std::ostream* out) { *out << row.name; }

class HeadlessOpenTest : public HeadlessRunTest, public testing::WithParamInterface<OpenScript> { };

TEST_P(HeadlessOpenTest, ScriptsAnswerTheOpenDialog)
{
    std::ofstream(m_directory.File("note.txt")) << "never read\n";
    // The directory is known only once the test runs, so the rows write $DIR for it. Just the
    // first $DIR is replaced, which is enough as long as no text holds two.
    const auto expand = [this](std::string text) {
        if (const auto at = text.find("$DIR"); at != std::string::npos)
            text.replace(at, 4, m_directory.Path().string());
        return text;
    };
    const auto result = Run(expand(GetParam().script));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The whole of standard output is compared, so an empty string in a row means that no message
    // came up.
    EXPECT_EQ(result.out, expand(GetParam().out));
    EXPECT_NE(Read("trace.txt").find("cm"), std::string::npos);
}

// A missing file leaves the dialog open behind its message, so that row needs a cancel before the
// ruler's command.
INSTANTIATE_TEST_SUITE_P(Scripts, HeadlessOpenTest,
    testing::Values(OpenScript { "Cancel", "command 57601\ndialog cancel\ncommand 32776\n", "" },
        OpenScript { "Chosen", "command 57601\ndialog set 1152 $DIR/note.txt\ndialog ok\ncommand 32776\n", "" },
        OpenScript { "Missing",
            "command 57601\ndialog set 1152 $DIR/gone.txt\ndialog ok\ndialog cancel\ncommand 32776\n",
            "message \"File not found: $DIR/gone.txt\"\n" }),
    [](const auto& info) { return std::string(info.param.name); });

struct ResizeScript {
    const char* name;
    std::string lines;
};

void PrintTo(const ResizeScript& row, std::ostream* out) { *out << row.name; }

class HeadlessResizeTest : public HeadlessRunTest, public testing::WithParamInterface<ResizeScript> { };

// The window dragged from 240 x 320 to 480 x 640, before the lines or after them, shows and
// traces what a start at 480 x 640 does.
TEST_P(HeadlessResizeTest, PaintsWhatAStartAtTheNewSizePaints)
{
    // The reference is a run that starts at 480 x 640. Its trace and picture are kept in memory
    // because the runs in the loop write to the same files.
    ASSERT_EQ(Run(GetParam().lines, { "--screen", "480x640" }).exitCode, 0);
    const std::string started = Read("trace.txt");
    const QImage startedPicture(Path("snapshot.png"));
    ASSERT_EQ(startedPicture.size(), QSize(480, 640));
    // With the resize first, the lines act on the new size; with it last, what they set up at 240
    // x 320 has to be laid out again. Both must match the reference exactly, in the trace and in
    // the pixels.
    for (const std::string& script : { "resize 480 640\n" + GetParam().lines, GetParam().lines + "resize 480 640\n" }) {
        const auto result = Run(script);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(Read("trace.txt"), started) << script;
        EXPECT_EQ(QImage(Path("snapshot.png")), startedPicture) << script;
    }
}

// Taps are given in pixels and stay at them, so the same numbers serve both sizes. Typed angles
// bring no pixels of their own, so their sight lines must come out as if entered at the new size.
// The last two rows end with a dialog open, so a resize after them meets it.
INSTANTIATE_TEST_SUITE_P(Screens, HeadlessResizeTest,
    testing::Values(ResizeScript { "StartPicture", "" }, ResizeScript { "StraightRuler", "command 32776\n" },
        ResizeScript { "DiagonalRuler", "command 32780\n" },
        ResizeScript { "ProtractorAfterATap", "command 32777\ntap 120 60\n" },
        ResizeScript { "FullScreenRuler", "command 32775\ncommand 32776\n" },
        ResizeScript { "FullScreenProtractor", "command 32775\ncommand 32777\n" },
        ResizeScript { "Calibration", "command 32776\ncommand 32781\n" },
        ResizeScript { "MeasurementWithTappedPoints",
            "command 32778\ndialog set 1011 25\ndialog ok\ntap 200 120\ntap 30 200\ntap 200 250\ntap 30 210\n" },
        ResizeScript { "MeasurementFromTypedAngles",
            "command 32778\ndialog click 1022\ndialog set 1020 30\ndialog set 1019 -10\ndialog set 1011 20\n"
            "dialog ok\n" },
        ResizeScript { "WithTheScreenSizeDialogOpen", "command 32776\ncommand 32773\n" },
        ResizeScript { "WithConfigureOpen", "command 32778\n" }),
    [](const auto& info) { return std::string(info.param.name); });

// Another program's Screen Set, stored while this one runs, reaches none of its rulers: a resize
// keeps the diagonal the run started with, and paints what a start at the new size with it does.
TEST_F(HeadlessRunTest, AResizeKeepsTheDiagonalWhateverAnotherProgramStoredSince)
{
    // Replaces the whole registry file, leaving ScreenSize as its single value.
    const auto storeScreenSize = [this](const char* bytes) {
        std::ofstream(m_directory.File("registry.reg"))
            << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
            << "\"ScreenSize\"=hex:" << bytes << "\n";
    };
    const char* const k35 = "00,00,60,40";
    storeScreenSize(k35);
    ASSERT_EQ(Run("command 32776\n", { "--screen", "480x640" }).exitCode, 0);
    const std::string started = Read("trace.txt");

    // Written again so that the second run starts from the same registry whatever the first left
    // in the file.
    storeScreenSize(k35);
    QProcess process;
    process.start(GRADIX_BINARY_DIR "/gradix",
        { "--headless", "--registry", Path("registry.reg"), "--sound-log", Path("sounds.txt"), "--trace",
            Path("trace.txt"), "--script", "-" });
    ASSERT_TRUE(process.waitForStarted());
    // The message of a file that is not there shows that the program runs with what it read.
    process.write(("command 57601\ndialog set 1152 " + m_directory.File("gone.txt") + "\ndialog ok\n").c_str());
    // Waiting for the message fixes the order: the registry file may change once the program has
    // read it, and not before. Changed earlier, the new diagonal could be the one the run starts
    // with, and the comparison would say nothing about the resize.
    ASSERT_TRUE(process.waitForReadyRead(30000));
    storeScreenSize("00,00,00,40");
    process.write("dialog cancel\ncommand 32776\nresize 480 640\n");
    // The script ends with the end of standard input, so without this the program would go on
    // waiting for lines.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(Read("trace.txt"), started);
}

namespace {

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Typed angles 30 and -10, the newest point taken back with button 2 and tapped anew.
constexpr const char* kTypedLinesChanged = "command 32778\ndialog click 1022\ndialog set 1020 30\ndialog set 1019 -10\n"
                                           "dialog set 1011 20\ndialog ok\npress 2\nrelease 2\ntap 100 250\n";

}

// Once the user has changed a typed sight line, a resize keeps the points where they are.
TEST_F(HeadlessRunTest, AResizeKeepsTypedLinesTheUserChanged)
{
    ASSERT_EQ(Run(kTypedLinesChanged).exitCode, 0);
    const std::string before = Read("trace.txt");
    // A tapped point is drawn as a disc reaching 4 pixels to each side, so the tap at (100, 250)
    // gives 96 to 104 across and 246 to 254 down.
    ASSERT_TRUE(Holds(before, "ellipse 96 246 104 254")) << before;
    const auto result = Run(std::string(kTypedLinesChanged) + "resize 240 321\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string after = Read("trace.txt");
    EXPECT_TRUE(Holds(after, "ellipse 96 246 104 254")) << after;
    // Takes the trace from the result text to its end. The text must be there: substr throws when
    // find returns npos.
    const auto resultLine = [](const std::string& trace) { return trace.substr(trace.find("text 0 10 240 25")); };
    EXPECT_EQ(resultLine(after), resultLine(before));
}

// R - P.y is the device's 32-bit subtraction: 147 + 2^31 wraps around below the base line.
TEST_F(HeadlessRunTest, TheProtractorSubtractsAsTheDeviceDoes)
{
    // 147 - (-2147483648) is 2147483795, which wraps by 2^32 to -2147483501. With x at 2147483647
    // the two sides are almost equal, so the second angle is -45.00 and the first 180 - 45 =
    // 135.00. Without the wrap the point would lie above the base line, at 45.00.
    ASSERT_EQ(Run("command 32777\ntap 2147483647 -2147483648\n").exitCode, 0);
    const std::string trace = Read("trace.txt");
    EXPECT_TRUE(Holds(trace, "\"(135.00\\\",-45.00\\\")\"")) << trace;
}

struct TinyNumberScript {
    const char* name;
    const char* lines;
    const char* messages;
};

void PrintTo(const TinyNumberScript& row, std::ostream* out) { *out << row.name; }

class HeadlessTinyNumberTest : public HeadlessRunTest, public testing::WithParamInterface<TinyNumberScript> { };

// A number too small for its type is a number: zero, then checked as zero would be.
TEST_P(HeadlessTinyNumberTest, IsTakenAsZero)
{
    const auto result = Run(GetParam().lines);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, GetParam().messages);
}

// 1e-400 is below the smallest double, about 4.9e-324, and 1e-50 below the smallest float, about
// 1.4e-45. A height or an angle of zero is accepted without a message; a custom screen size of
// zero falls outside 2 to 15, is refused and leaves the dialog open for the cancel.
INSTANTIATE_TEST_SUITE_P(Dialogs, HeadlessTinyNumberTest,
    testing::Values(TinyNumberScript { "ConfigureHeight", "command 32778\ndialog set 1011 1e-400\ndialog ok\n", "" },
        TinyNumberScript {
            "ConfigureAngle", "command 32778\ndialog click 1022\ndialog set 1020 -1e-400\ndialog ok\n", "" },
        TinyNumberScript { "ScreenSetCustom",
            "command 32773\ndialog click 1003\ndialog set 1004 1e-50\ndialog ok\ndialog cancel\n",
            "message \"Enter a number between 2 and 15.\"\n" }),
    [](const auto& info) { return std::string(info.param.name); });

// The sound log holds this run's sounds alone, as the trace holds this run's paint.
// Options > Overlay has nothing to show the overlay on: the toolkit's own complaint gives way
// to one line of the program's, and the run goes on.
TEST_F(HeadlessRunTest, TheOverlaySaysItNeedsADisplay)
{
    const RunResult run = Run("command 32776\ncommand 32783\ncommand 32777\n");
    EXPECT_EQ(run.exitCode, 0);
    // The whole error output is compared, so a line from the toolkit beside the program's own
    // would fail the test.
    EXPECT_EQ(run.err, "gradix: the overlay needs a display, and a headless run has none\n");
    EXPECT_NE(Read("trace.txt").find("ellipse"), std::string::npos) << "the protractor after it is not drawn";
}

TEST_F(HeadlessRunTest, TheSoundLogIsReplacedLikeTheTrace)
{
    // The line planted here equals the one sound the tap makes. Appending would leave two lines,
    // so a single one proves the replacement; the second run makes no sound and must leave the log
    // empty.
    std::ofstream(m_directory.File("sounds.txt")) << "right.wav 0x20000\n";
    ASSERT_EQ(Run("command 32778\ndialog set 1011 20\ndialog ok\ntap 200 120\n").exitCode, 0);
    EXPECT_EQ(Read("sounds.txt"), "right.wav 0x20000\n");
    ASSERT_EQ(Run("command 32776\n").exitCode, 0);
    EXPECT_EQ(Read("sounds.txt"), "");
}

namespace {

// The share of a picture's pixels below the bars that are pure white.
double WhiteShare(const QImage& picture)
{
    int white = 0;
    // The bars at the top are skipped, and the divisor leaves out the same 40 rows: 240 x 280 =
    // 67200 pixels at 240 x 320. A picture that did not load has no pixels and gives 0 / 0, a NaN
    // that fails both comparisons of the caller.
    const int top = 40;
    for (int y = top; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            white += picture.pixelColor(x, y) == QColor(Qt::white);
    return double(white) / (picture.width() * (picture.height() - top));
}

struct ThemeRun {
    const char* name;
    QStringList options;
    const char* rulerMark;
    const char* protractorRay;
    QColor ground;
    bool dark;
};

void PrintTo(const ThemeRun& row, std::ostream* out) { *out << row.name; }

class HeadlessThemeTest : public HeadlessRunTest, public testing::WithParamInterface<ThemeRun> { };

// Headless runs are light unless asked; dark draws light marks on a dark ground, and the dialogs
// over it are dark too.
TEST_P(HeadlessThemeTest, DrawsTheScreensAndDialogsInTheStyleAsked)
{
    const ThemeRun& row = GetParam();
    ASSERT_EQ(Run("command 32776\n", row.options).exitCode, 0);
    const std::string ruler = Read("trace.txt");
    EXPECT_EQ(ruler.substr(0, ruler.find('\n')), row.rulerMark);
    EXPECT_EQ(QImage(Path("snapshot.png")).pixelColor(120, 200), row.ground);

    ASSERT_EQ(Run("command 32777\ntap 200 100\n", row.options).exitCode, 0);
    EXPECT_NE(Read("trace.txt").find(row.protractorRay), std::string::npos) << Read("trace.txt");

    ASSERT_EQ(Run("command 32773\n", row.options).exitCode, 0);
    // The dialog is still open when the snapshot is taken, so its own area counts. In the dark
    // nearly nothing may be pure white; in the light more than half must be.
    const double white = WhiteShare(QImage(Path("snapshot.png")));
    if (row.dark)
        EXPECT_LT(white, 0.01);
    else
        EXPECT_GT(white, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Themes, HeadlessThemeTest,
    testing::Values(ThemeRun { "Default", {}, "line 0 10 45 10 solid 000000", "dash ff0000", Qt::white, false },
        ThemeRun { "Light", { "--theme", "light" }, "line 0 10 45 10 solid 000000", "dash ff0000", Qt::white, false },
        ThemeRun {
            "Dark", { "--theme", "dark" }, "line 0 10 45 10 solid e6e6e6", "dash ff5c5c", QColor(18, 18, 18), true }),
    [](const testing::TestParamInfo<ThemeRun>& info) { return std::string(info.param.name); });

}

namespace {

// What the desktop's portal on the run's session bus answers; nullopt: no portal there.
struct SystemThemeRun {
    const char* name;
    std::optional<int> portalValue;
    const char* rulerMark;
};

void PrintTo(const SystemThemeRun& row, std::ostream* out) { *out << row.name; }

class HeadlessSystemThemeTest : public HeadlessRunTest, public testing::WithParamInterface<SystemThemeRun> { };

// --theme system asks the portal at start: dark only where it prefers dark; without a portal the
// run is light and says nothing about it.
TEST_P(HeadlessSystemThemeTest, TakesTheDesktopsPreferenceFromThePortal)
{
    const SystemThemeRun& row = GetParam();
    SessionBus bus;
    if (bus.Address().isEmpty())
        GTEST_SKIP() << "no D-Bus session bus could be started (is dbus-daemon installed?)";
    // Run hands m_environment to the program, so this puts the program on the same bus as the fake
    // portal started below.
    m_environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    QProcess portal;
    if (row.portalValue) {
        portal.setProcessEnvironment(m_environment);
        portal.start("/usr/bin/python3",
            { GRADIX_SOURCE_DIR "/tests/helpers/fake_portal.py", QString::number(*row.portalValue) });
        // The portal has to be ready before the program starts and asks it. A helper that cannot
        // start skips the test and does not fail it.
        if (!portal.waitForReadyRead(10000) || portal.readLine().trimmed() != "ready")
            GTEST_SKIP() << "the stand-in portal did not start (python3-dbus and python3-gi installed?)";
    }
    const RunResult run = Run("command 32776\n", { "--theme", "system" });
    // Stopped before the assertions, which may leave the test early. In the row without a portal
    // the process was never started, and there is nothing to stop.
    portal.kill();
    portal.waitForFinished();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string trace = Read("trace.txt");
    EXPECT_EQ(trace.substr(0, trace.find('\n')), row.rulerMark);
}

INSTANTIATE_TEST_SUITE_P(Portals, HeadlessSystemThemeTest,
    testing::Values(SystemThemeRun { "PrefersDark", 1, "line 0 10 45 10 solid e6e6e6" },
        SystemThemeRun { "PrefersLight", 2, "line 0 10 45 10 solid 000000" },
        SystemThemeRun { "NoPreference", 0, "line 0 10 45 10 solid 000000" },
        SystemThemeRun { "NoPortal", std::nullopt, "line 0 10 45 10 solid 000000" }),
    [](const testing::TestParamInfo<SystemThemeRun>& info) { return std::string(info.param.name); });

// abc is refused with a message and the dialog stays open, so the second entry of 25 and its OK go
// through. The four taps then complete the measurement.
constexpr const char* kMeasureWithATypo
    = "command 32778\ndialog set 1011 abc\ndialog ok\ndialog set 1011 25\ndialog ok\n"
      "tap 200 120\ntap 30 200\ntap 200 250\ntap 30 210\n";

}

// --lang shows the texts in that language, in the view's trace and in the dialogs' messages,
// with the numbers as ever.
TEST_F(HeadlessRunTest, LangShowsTheTextsInThatLanguage)
{
    const auto result = Run(kMeasureWithATypo, { "--lang", "de" });
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "message \"Bitte eine Zahl eingeben.\"\n");
    const std::string trace = Read("trace.txt");
    // The distance is 25 / (tan 25.20 + tan 13.24) = 25 / 0.7058 = 35.42, and the whole angle is
    // 25.20 + 13.24 = 38.44. The numbers are the same as in English; the words and the letters O
    // and U change.
    EXPECT_NE(trace.find("\"Höhe(25.00cm)->Entfernung(35.42cm)\""), std::string::npos) << trace;
    EXPECT_NE(trace.find("\"Winkel:38.44(O=25.20\\\",U=-13.24\\\")\""), std::string::npos) << trace;

    ASSERT_EQ(Run("command 32776\n", { "--lang", "de_DE.UTF-8" }).exitCode, 0);
    EXPECT_NE(Read("trace.txt").find("\"1 Zoll\""), std::string::npos);
}

// A headless run without --lang is English whatever the environment says, and a language
// without a translation is English with a note.
TEST_F(HeadlessRunTest, HeadlessRunsStayEnglishUnlessALanguageIsAsked)
{
    ASSERT_EQ(Run(kMeasureWithATypo).exitCode, 0);
    const std::string english = Read("trace.txt");
    EXPECT_NE(english.find("\"Height(25.00cm)->Distance(35.42cm)\""), std::string::npos) << english;

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The environment offers two languages other than English, and neither may win. The script
    // file is the one the Run above wrote.
    environment.insert("LANGUAGE", "fr");
    environment.insert("LANG", "de_DE.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(GRADIX_BINARY_DIR "/gradix",
        { "--headless", "--registry", Path("registry.reg"), "--script", Path("script.txt"), "--trace",
            Path("trace.txt") });
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), "message \"Enter a number.\"\n");
    EXPECT_EQ(Read("trace.txt"), english);

    // en and C need no translation, so they give no note; xx has none, says so and still ends with
    // status 0.
    for (const char* language : { "xx", "en", "C" }) {
        const auto result = Run(kMeasureWithATypo, { "--lang", language });
        ASSERT_EQ(result.exitCode, 0) << language;
        EXPECT_EQ(Read("trace.txt"), english) << language;
        EXPECT_EQ(result.err,
            language == std::string("xx") ? "gradix: no translation for 'xx'; the texts stay English\n" : "")
            << language;
    }
}

// --help speaks the language asked for, or the environment's.
TEST_F(HeadlessRunTest, HelpInTheLanguageAsked)
{
    EXPECT_EQ(RunProgram({ "--help", "--lang", "de" }).out.rfind("Aufruf: gradix [OPTION]... [DATEI]\n", 0), 0u);
    EXPECT_EQ(RunProgram({ "--help" }).out.rfind("Usage: gradix [OPTION]... [FILE]\n", 0), 0u);
}

// Qt sets the C library's locale from the environment; the numbers keep their point in a
// locale that writes a decimal comma, made here where the system has none.
TEST_F(HeadlessRunTest, NumbersKeepTheirPointInALocaleWithADecimalComma)
{
    const std::string locales = m_directory.File("locales");
    // localedef compiles the locale into the test's own directory, so the system's locales are
    // left alone.
    const std::string make
        = "mkdir -p '" + locales + "' && localedef -i de_DE -f UTF-8 '" + locales + "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0)
        GTEST_SKIP() << "localedef cannot make de_DE.UTF-8 here";
    std::ofstream(m_directory.File("script.txt")) << kMeasureWithATypo;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LOCPATH makes the C library look for its locales in that directory, and LC_ALL overrides
    // LANG and the single categories.
    environment.insert("LOCPATH", QString::fromStdString(locales));
    environment.insert("LC_ALL", "de_DE.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(GRADIX_BINARY_DIR "/gradix",
        { "--headless", "--lang", "de", "--registry", Path("registry.reg"), "--script", Path("script.txt"), "--trace",
            Path("trace.txt") });
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    // A number printed with this locale's comma would read 25,00cm.
    EXPECT_NE(Read("trace.txt").find("\"Höhe(25.00cm)->Entfernung(35.42cm)\""), std::string::npos) << Read("trace.txt");
}
