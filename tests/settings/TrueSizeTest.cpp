#include "settings/TrueSize.h"

#include "tests/helpers/FailingFileCall.h"
#include "tests/helpers/StoredValues.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct StoredSizeRow {
    const char* name;
    std::vector<BYTE> bytes;
    std::uint64_t inchesBits;
    TrueSizeSource source;
};

class TrueSizeFromStore : public testing::TestWithParam<StoredSizeRow> {
protected:
    TemporaryRegistry m_registry;
};

// A stored float is widened exactly; anything but four bytes counts as never stated.
TEST_P(TrueSizeFromStore, DecidesTheDiagonalAndSaysWhereItCameFrom)
{
    if (!GetParam().bytes.empty())
        StoreBytes("ScreenSize", GetParam().bytes);
    const TrueSize size = CTrueSize::Load();
    EXPECT_EQ(std::bit_cast<std::uint64_t>(size.inches), GetParam().inchesBits);
    EXPECT_EQ(size.source, GetParam().source);
}

INSTANTIATE_TEST_SUITE_P(Rows, TrueSizeFromStore,
    testing::Values(StoredSizeRow { "nothing", {}, 0x400D99999999999A, TrueSizeSource::Default },
        StoredSizeRow { "float_3_7", { 0xCD, 0xCC, 0x6C, 0x40 }, 0x400D9999A0000000, TrueSizeSource::Stored },
        StoredSizeRow { "float_3_5", { 0x00, 0x00, 0x60, 0x40 }, 0x400C000000000000, TrueSizeSource::Stored },
        StoredSizeRow { "eight_bytes", { 0, 0, 0, 0, 0, 0, 0x0C, 0x40 }, 0x400D99999999999A, TrueSizeSource::Default },
        StoredSizeRow { "nan_is_stored_and_drawn_as_the_default", { 0x00, 0x00, 0xC0, 0x7F }, 0x7FF8000000000000,
            TrueSizeSource::Stored }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrueSizeStore, WithoutADisplayStoresTheFloatAndHandsBackWhatTheViewThenUses)
{
    TemporaryRegistry registry;
    const ScreenFacts headless { 240, 320, std::nullopt };
    const std::optional<TrueSize> stored = CTrueSize::StoreScreenSet(5.5f, headless, CTrueSize::Load());
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, (TrueSize { 5.5, TrueSizeSource::Stored }));
    EXPECT_EQ(CTrueSize::Load().inches, 5.5);
    EXPECT_EQ(CTrueSize::Decide({ 480, 640, std::nullopt }).inches, 5.5);
}

// The PinePhone's 720 x 1440 panel of 68 x 136 mm at scale 2, upright or turned; a screen
// pixel is two display pixels.
constexpr double kPhonePitch = 68.0 / 720.0;

DisplayFacts Phone(std::optional<double> reportedPitch = kPhonePitch, bool turned = false)
{
    return { "Maker|Panel|1234", turned ? 1440 : 720, turned ? 720 : 1440, 2.0, reportedPitch };
}

// The window phoc gives the program: the output less the shell's borders, in screen pixels.
ScreenFacts PhoneWindow(std::optional<double> reportedPitch = kPhonePitch, bool turned = false)
{
    return turned ? ScreenFacts { 687, 354, Phone(reportedPitch, true) }
                  : ScreenFacts { 354, 687, Phone(reportedPitch) };
}

// Pixels per centimetre counted in display pixels, as the rulers draw them.
double DisplayPixelsPerCentimetre(const TrueSize& size, const ScreenFacts& screen)
{
    const double screenPixelsPerCm = std::hypot(double(screen.width), double(screen.height)) / (size.inches * 2.54);
    return screenPixelsPerCm * (screen.display ? screen.display->pixelsPerScreenPixel : 1.0);
}

// The panel's diagonal, 5.99 inches: the centimetre it gives on the panel.
const double kPhoneCentimetre = 720.0 / 6.8;
const double kTypedCentimetre = std::hypot(720.0, 1440.0) / (double(5.99f) * 2.54);

struct SourceRow {
    const char* name;
    bool stored; // ScreenSize 3.5
    bool calibrated; // a calibration made on this display, at 6.5 inches
    bool reported;
    TrueSizeSource expected;
};

class TrueSizeSources : public testing::TestWithParam<SourceRow> {
protected:
    TemporaryRegistry m_registry;
};

// A record made on this display, its plausible report, the stored diagonal, the default.
TEST_P(TrueSizeSources, TakeTheFirstThatIsThere)
{
    const SourceRow& row = GetParam();
    const ScreenFacts screen = PhoneWindow(row.reported ? std::optional(kPhonePitch) : std::nullopt);
    if (row.calibrated) {
        ASSERT_TRUE(CTrueSize::StoreCalibration(6.5f, screen));
    }
    if (row.stored)
        StoreBytes("ScreenSize", { 0x00, 0x00, 0x60, 0x40 });
    const TrueSize size = CTrueSize::Decide(screen);
    EXPECT_EQ(size.source, row.expected);
    const double reportedInches = std::hypot(354.0, 687.0) * 2 * kPhonePitch / 25.4;
    const double expectedInches[] = { 6.5, 0.0, reportedInches, 3.5, 3.7 };
    EXPECT_NEAR(size.inches, expectedInches[static_cast<int>(row.expected)], 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rows, TrueSizeSources,
    testing::Values(SourceRow { "all", true, true, true, TrueSizeSource::DisplayCalibration },
        SourceRow { "report_and_stored", true, false, true, TrueSizeSource::Display },
        SourceRow { "stored_only", true, false, false, TrueSizeSource::Stored },
        SourceRow { "nothing", false, false, false, TrueSizeSource::Default },
        SourceRow { "calibrated_without_report", false, true, false, TrueSizeSource::DisplayCalibration }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrueSizeSources, ARecordBelongsToItsDisplayOnly)
{
    TemporaryRegistry registry;
    ASSERT_TRUE(CTrueSize::StoreCalibration(6.5f, PhoneWindow(std::nullopt)));
    ScreenFacts other = PhoneWindow(std::nullopt);
    other.display->identity = "Other|Monitor|99";
    const TrueSize size = CTrueSize::Decide(other);
    EXPECT_EQ(size.source, TrueSizeSource::Stored);
    EXPECT_EQ(size.inches, 6.5);
}

// Screen Set on a display states the whole display's diagonal, and opens on the size in use.
struct ScreenSetRow {
    const char* name;
    bool reported;
    std::optional<float> typed; // nothing: confirmed as it opens
    double centimetre; // display pixels
};

class TrueSizeScreenSet : public testing::TestWithParam<ScreenSetRow> {
protected:
    TemporaryRegistry m_registry;
};

TEST_P(TrueSizeScreenSet, StatesThePanelsDiagonal)
{
    const ScreenSetRow& row = GetParam();
    const ScreenFacts screen = PhoneWindow(row.reported ? std::optional(kPhonePitch) : std::nullopt);
    const TrueSize inUse = CTrueSize::Decide(screen);
    const float opensOn = static_cast<float>(CTrueSize::StatedInches(inUse, screen));
    const std::optional<TrueSize> stored = CTrueSize::StoreScreenSet(row.typed.value_or(opensOn), screen, inUse);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->source, TrueSizeSource::DisplayScreenSet);
    EXPECT_NEAR(DisplayPixelsPerCentimetre(*stored, screen), row.centimetre, row.centimetre * 1e-12);
    const TrueSize again = CTrueSize::Decide(screen);
    EXPECT_EQ(again.source, TrueSizeSource::DisplayScreenSet);
    EXPECT_NEAR(DisplayPixelsPerCentimetre(again, screen), row.centimetre, row.centimetre * 1e-12);
    EXPECT_EQ(StoredBytes("ScreenSize"), BytesOf(row.typed.value_or(opensOn)));
}

// Unstated, the 354 x 687 window's 3.7 inches make the whole panel 3.7 * 1610 / 1546 inches.
INSTANTIATE_TEST_SUITE_P(Rows, TrueSizeScreenSet,
    testing::Values(ScreenSetRow { "UnchangedOnAPlausibleDisplay", true, std::nullopt, kPhoneCentimetre },
        ScreenSetRow { "PanelDiagonalTyped", true, 5.99f, kTypedCentimetre },
        ScreenSetRow { "PanelDiagonalTypedWithoutAReport", false, 5.99f, kTypedCentimetre },
        ScreenSetRow { "UnchangedWithoutAReport", false, std::nullopt, std::hypot(354.0, 687.0) * 2 / (3.7 * 2.54) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrueSizeScreenSet, OpensOnTheDisplaysDiagonalOrHeadlessOnTheScreens)
{
    const TrueSize reported { std::hypot(354.0, 687.0) * 2 * kPhonePitch / 25.4, TrueSizeSource::Display };
    EXPECT_NEAR(CTrueSize::StatedInches(reported, PhoneWindow()), std::hypot(68.0, 136.0) / 25.4, 1e-12);
    EXPECT_EQ(CTrueSize::StatedInches({ 3.7, TrueSizeSource::Default }, { 240, 320, std::nullopt }), 3.7);
}

// One record per panel, found in every rotation, and the records older versions named after the
// size as it was shown.
struct RotationRow {
    const char* name;
    std::optional<const char*> olderName; // planted at 0.1 mm a pixel; nothing: calibrated upright
    bool readTurned;
};

class TrueSizeRotation : public testing::TestWithParam<RotationRow> {
protected:
    TemporaryRegistry m_registry;
};

TEST_P(TrueSizeRotation, FindsThePanelsRecord)
{
    const RotationRow& row = GetParam();
    double centimetre = 100.0;
    if (row.olderName) {
        HKEY key = nullptr;
        const std::string path = std::string(CSettingsStore::kRegistryKey) + "\\Displays\\" + *row.olderName;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), &key), ERROR_SUCCESS);
        const std::vector<BYTE> pitch = BytesOf(0.1);
        RegSetValueEx(key, "PixelPitch", REG_BINARY, pitch.data(), static_cast<DWORD>(pitch.size()));
        ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    } else {
        const std::optional<TrueSize> upright = CTrueSize::StoreCalibration(4.5f, PhoneWindow(std::nullopt));
        ASSERT_TRUE(upright);
        centimetre = DisplayPixelsPerCentimetre(*upright, PhoneWindow(std::nullopt));
    }
    const ScreenFacts screen = PhoneWindow(std::nullopt, row.readTurned);
    const TrueSize size = CTrueSize::Decide(screen);
    EXPECT_EQ(size.source, TrueSizeSource::DisplayCalibration);
    EXPECT_NEAR(DisplayPixelsPerCentimetre(size, screen), centimetre, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rows, TrueSizeRotation,
    testing::Values(RotationRow { "MadeUprightReadUpright", std::nullopt, false },
        RotationRow { "MadeUprightReadInLandscape", std::nullopt, true },
        RotationRow { "OlderLandscapeRecordReadUpright", "Maker|Panel|1234|1440x720", false },
        RotationRow { "OlderUprightRecordReadInLandscape", "Maker|Panel|1234|720x1440", true }),
    [](const auto& info) { return std::string(info.param.name); });

// Where nothing tells the display's size, the centimetre the program starts with stays, whatever
// size the window takes, and whatever another program stored since; headless, the diagonal stays.
struct WindowSizeRow {
    const char* name;
    int width;
    int height;
};

class TrueSizeFollow : public testing::TestWithParam<WindowSizeRow> {
protected:
    TemporaryRegistry m_registry;
};

TEST_P(TrueSizeFollow, NoKnownSizeKeepsTheCentimetreAndHeadlessTheDiagonal)
{
    const DisplayFacts xvfb { "||", 1280, 1024, 1.0, std::nullopt };
    const ScreenFacts start { 240, 320, xvfb };
    const TrueSize started = CTrueSize::Decide(start);
    ASSERT_EQ(started, (TrueSize { 3.7, TrueSizeSource::Default }));
    StoreValue("ScreenSize", 2.0f);
    const ScreenFacts resized { GetParam().width, GetParam().height, xvfb };
    const TrueSize followed = CTrueSize::Follow(resized, start, started, started);
    EXPECT_EQ(followed.source, TrueSizeSource::Default);
    EXPECT_NEAR(DisplayPixelsPerCentimetre(followed, resized), DisplayPixelsPerCentimetre(started, start), 1e-9);
    // Back at the start's size, the start's own diagonal.
    EXPECT_NEAR(CTrueSize::Follow(start, resized, followed, started).inches, 3.7, 1e-12);

    const ScreenFacts headless { GetParam().width, GetParam().height, std::nullopt };
    EXPECT_EQ(CTrueSize::Follow(headless, { 240, 320, std::nullopt }, started, started), started);
}

INSTANTIATE_TEST_SUITE_P(Windows, TrueSizeFollow,
    testing::Values(WindowSizeRow { "Small", 240, 320 }, WindowSizeRow { "Maximized", 900, 1000 },
        WindowSizeRow { "Landscape", 1280, 400 }),
    [](const auto& info) { return std::string(info.param.name); });

// Moved to another display of unknown size, the program draws as a start there would, even
// when the window took the new display's size while the old display was still named.
TEST(TrueSizeFollow, AnotherDisplayOfUnknownSizeTakesTheStatedDiagonal)
{
    TemporaryRegistry registry;
    const ScreenFacts first { 800, 600, DisplayFacts { "headless|headless|", 800, 600, 1.0, std::nullopt } };
    const ScreenFacts second { 640, 480, DisplayFacts { "headless|headless|", 640, 480, 1.0, std::nullopt } };
    const TrueSize started = CTrueSize::Decide(first);
    const TrueSize shrunk = CTrueSize::Follow({ 640, 480, first.display }, first, started, started);
    EXPECT_NEAR(shrunk.inches, 3.7 * 0.8, 1e-12);
    EXPECT_EQ(CTrueSize::Follow(second, { 640, 480, first.display }, shrunk, started), started);
}

// The screen that is the whole display takes its size from the display, which settles in steps
// (tiled, then full screen): each step draws as a start at that size.
TEST(TrueSizeFollow, TheWholeDisplayTakesTheStatedDiagonalAtEverySize)
{
    TemporaryRegistry registry;
    const DisplayFacts output { "headless|headless|", 640, 480, 1.0, std::nullopt };
    const ScreenFacts tiled { 636, 453, output, true };
    const ScreenFacts full { 640, 480, output, true };
    const TrueSize started = CTrueSize::Decide(tiled);
    EXPECT_EQ(CTrueSize::Follow(full, tiled, started, started), started);
}

TEST(TrueSizeFollow, ADisplaysRecordOrReportStillDecides)
{
    TemporaryRegistry registry;
    const TrueSize started { 3.7, TrueSizeSource::Default };
    const ScreenFacts turned = PhoneWindow(kPhonePitch, true);
    const TrueSize followed = CTrueSize::Follow(turned, { 240, 320, std::nullopt }, started, started);
    EXPECT_EQ(followed.source, TrueSizeSource::Display);
    EXPECT_NEAR(DisplayPixelsPerCentimetre(followed, turned), kPhoneCentimetre, 1e-9);
}

// The zoom multiplies the display pixels in a screen pixel; the centimetre stays the same
// number of display pixels at every zoom once the display is calibrated.
TEST(TrueSizeZoom, ACalibrationAtZoomTwoHoldsAtZoomOneAndThree)
{
    TemporaryRegistry registry;
    const auto atZoom = [](double zoom) {
        return ScreenFacts { 400, 300, DisplayFacts { "Desk|Monitor|7", 2560, 1440, zoom, std::nullopt } };
    };
    const std::optional<TrueSize> calibrated = CTrueSize::StoreCalibration(4.0f, atZoom(2.0));
    ASSERT_TRUE(calibrated);
    const double centimetre = DisplayPixelsPerCentimetre(*calibrated, atZoom(2.0));
    for (const double zoom : { 1.0, 3.0 }) {
        const TrueSize size = CTrueSize::Decide(atZoom(zoom));
        EXPECT_EQ(size.source, TrueSizeSource::DisplayCalibration);
        EXPECT_NEAR(DisplayPixelsPerCentimetre(size, atZoom(zoom)), centimetre, 1e-9) << zoom;
    }
}

TEST(TrueSizeForget, TheDisplaySizeComesBackAndEveryRecordOfThePanelGoes)
{
    TemporaryRegistry registry;
    ASSERT_TRUE(CTrueSize::StoreScreenSet(5.0f, PhoneWindow(), CTrueSize::Decide(PhoneWindow())));
    ASSERT_TRUE(CTrueSize::StoreCalibration(4.0f, PhoneWindow(kPhonePitch, true)));
    const std::optional<TrueSize> back = CTrueSize::ForgetDisplay(PhoneWindow());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->source, TrueSizeSource::Display);
    EXPECT_EQ(CTrueSize::Decide(PhoneWindow(kPhonePitch, true)).source, TrueSizeSource::Display);
    EXPECT_EQ(CTrueSize::Decide(PhoneWindow(std::nullopt)).source, TrueSizeSource::Stored);
}

// One OK is one save: `ScreenSize` and the display's record in one locked read and replacement.
TEST(TrueSizeOneSave, ScreenSetAndCalibrateReadTheFileOnceAndReplaceItOnce)
{
    TemporaryRegistry registry;
    StoreValue("MountainHeight", 12.0);
    for (const bool calibrate : { false, true }) {
        const TrueSize inUse = CTrueSize::Decide(PhoneWindow());
        const FailingFileCall record;
        const std::optional<TrueSize> stored = calibrate ? CTrueSize::StoreCalibration(4.0f, PhoneWindow())
                                                         : CTrueSize::StoreScreenSet(5.99f, PhoneWindow(), inUse);
        ASSERT_TRUE(stored);
        EXPECT_EQ(std::ranges::count(record.Steps(), FileStep::OpenForReading), 1) << calibrate;
        EXPECT_EQ(std::ranges::count(record.Steps(), FileStep::Rename), 1) << calibrate;
    }
    EXPECT_EQ(StoredBytes("ScreenSize"), BytesOf(4.0f));
    EXPECT_EQ(StoredBytes("MountainHeight"), BytesOf(12.0));
}

// A failed save, here at the file size limit, leaves the file byte for byte as it was.
TEST(TrueSizeOneSave, AtTheFileSizeLimitTheFileStaysAsItWas)
{
    TemporaryRegistry registry;
    StoreBytes("Padding", std::vector<BYTE>(2000, 0xAB));
    StoreValue("ScreenSize", 3.5f);
    const std::string before = registry.Text();
    const auto limit = static_cast<rlim_t>(before.size());
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit size { limit, limit };
        const bool limited = ::setrlimit(RLIMIT_FSIZE, &size) == 0;
        ::_exit(!limited                                                                            ? 2
                : CTrueSize::StoreScreenSet(5.99f, PhoneWindow(), CTrueSize::Decide(PhoneWindow())) ? 0
                                                                                                    : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the save ended the process with signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the save must fail and say so";
    EXPECT_EQ(registry.Text(), before);
}

TEST(TrueSizeOneSave, AFailedSaveSaysSoAndChangesNothing)
{
    TemporaryRegistry registry;
    {
        const FailingFileCall full(FileStep::Write, ENOSPC);
        EXPECT_FALSE(CTrueSize::StoreCalibration(6.5f, PhoneWindow()));
    }
    EXPECT_EQ(CTrueSize::Decide(PhoneWindow()).source, TrueSizeSource::Display);
    EXPECT_FALSE(StoredBytes("ScreenSize"));
}

TEST(TrueSizeUsable, EveryDiagonalThatCalibratesNothingReadsAsTheDefault)
{
    for (const double unusable : { 0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("") })
        EXPECT_EQ(CTrueSize::Usable(unusable), CTrueSize::DefaultInches()) << unusable;
    EXPECT_EQ(CTrueSize::Usable(4.25), 4.25);
}

}
