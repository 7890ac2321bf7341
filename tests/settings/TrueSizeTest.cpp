#include "settings/TrueSize.h"

#include "tests/helpers/FailingFileCall.h"
#include "tests/helpers/StoredValues.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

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
    const std::optional<TrueSize> stored = CTrueSize::Store(5.5f, { 240, 320, std::nullopt });
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->inches, 5.5);
    EXPECT_EQ(stored->source, TrueSizeSource::Stored);
    EXPECT_EQ(CTrueSize::Load().inches, 5.5);
    EXPECT_EQ(CTrueSize::Decide({ 480, 640, std::nullopt }).inches, 5.5);
}

// A 720 x 1440 panel of 68 x 136 mm at scale 2: a screen pixel is two display pixels.
DisplayFacts Phone(std::optional<double> reportedPitch = 68.0 / 720.0)
{
    return { "Maker Panel 1234 720x1440", 2.0, reportedPitch };
}

struct SourceRow {
    const char* name;
    bool stored;
    bool calibrated;
    bool reported;
    TrueSizeSource expected;
};

class TrueSizeSources : public testing::TestWithParam<SourceRow> {
protected:
    TemporaryRegistry m_registry;
};

// A calibration on this display, its plausible report, the stored diagonal, the default.
TEST_P(TrueSizeSources, TakeTheFirstThatIsThere)
{
    const SourceRow& row = GetParam();
    const ScreenFacts screen { 360, 720, Phone(row.reported ? std::optional(68.0 / 720.0) : std::nullopt) };
    if (row.calibrated) {
        ASSERT_TRUE(CTrueSize::Store(6.5f, screen));
    }
    if (row.stored)
        StoreBytes("ScreenSize", { 0x00, 0x00, 0x60, 0x40 });
    const TrueSize size = CTrueSize::Decide(screen);
    EXPECT_EQ(size.source, row.expected);
    const double expectedInches[] = { 6.5, std::hypot(68.0, 136.0) / 25.4, 3.5, 3.7 };
    EXPECT_NEAR(size.inches, expectedInches[static_cast<int>(row.expected)], 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rows, TrueSizeSources,
    testing::Values(SourceRow { "all", true, true, true, TrueSizeSource::DisplayCalibration },
        SourceRow { "report_and_stored", true, false, true, TrueSizeSource::Display },
        SourceRow { "stored_only", true, false, false, TrueSizeSource::Stored },
        SourceRow { "nothing", false, false, false, TrueSizeSource::Default },
        SourceRow { "calibrated_without_report", false, true, false, TrueSizeSource::DisplayCalibration }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrueSizeSources, ACalibrationBelongsToItsDisplayOnly)
{
    TemporaryRegistry registry;
    ASSERT_TRUE(CTrueSize::Store(6.5f, { 360, 720, Phone(std::nullopt) }));
    DisplayFacts other = Phone(std::nullopt);
    other.name = "Other Monitor 99 1920x1080";
    const TrueSize size = CTrueSize::Decide({ 360, 720, other });
    EXPECT_EQ(size.source, TrueSizeSource::Stored);
    EXPECT_EQ(size.inches, 6.5);
}

// Pixels per centimetre counted in display pixels, as the rulers draw them.
double DisplayPixelsPerCentimetre(const TrueSize& size, const ScreenFacts& screen)
{
    const double screenPixelsPerCm = std::hypot(double(screen.width), double(screen.height)) / (size.inches * 2.54);
    return screenPixelsPerCm * screen.display->pixelsPerScreenPixel;
}

// The zoom multiplies the display pixels in a screen pixel; the centimetre stays the same
// number of display pixels at every zoom once the display is calibrated.
TEST(TrueSizeZoom, ACalibrationAtZoomTwoHoldsAtZoomOneAndThree)
{
    TemporaryRegistry registry;
    const auto atZoom = [](double zoom) {
        return ScreenFacts { 400, 300, DisplayFacts { "Desk Monitor 7 2560x1440", zoom, std::nullopt } };
    };
    const std::optional<TrueSize> calibrated = CTrueSize::Store(4.0f, atZoom(2.0));
    ASSERT_TRUE(calibrated);
    const double centimetre = DisplayPixelsPerCentimetre(*calibrated, atZoom(2.0));
    for (const double zoom : { 1.0, 3.0 }) {
        const TrueSize size = CTrueSize::Decide(atZoom(zoom));
        EXPECT_EQ(size.source, TrueSizeSource::DisplayCalibration);
        EXPECT_NEAR(DisplayPixelsPerCentimetre(size, atZoom(zoom)), centimetre, 1e-9) << zoom;
    }
}

TEST(TrueSizeStore, AFailedSaveSaysSoAndChangesNothing)
{
    TemporaryRegistry registry;
    {
        const FailingFileCall full(FileStep::Write, ENOSPC);
        EXPECT_FALSE(CTrueSize::Store(6.5f, { 360, 720, Phone() }));
    }
    EXPECT_EQ(CTrueSize::Decide({ 360, 720, Phone() }).source, TrueSizeSource::Display);
    EXPECT_FALSE(StoredBytes("ScreenSize"));
}

TEST(TrueSizeUsable, EveryDiagonalThatCalibratesNothingReadsAsTheDefault)
{
    for (const double unusable : { 0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("") })
        EXPECT_EQ(CTrueSize::Usable(unusable), CTrueSize::DefaultInches()) << unusable;
    EXPECT_EQ(CTrueSize::Usable(4.25), 4.25);
}

}
