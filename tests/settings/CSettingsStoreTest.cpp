/*
 * Saves and loads settings through CSettingsStore against a temporary registry, and checks its
 * unit table and directory helpers. Most record tests load over a struct filled with 99s and
 * compare bit for bit, so a field that loading leaves alone is noticed. Some go below the store,
 * writing raw bytes with StoreBytes or searching the registry's text, to pin the stored format as
 * well as the round trip. Others block the registry file to see that a failed save is reported and
 * loses nothing. The stores are mostly short-lived objects, so what a later one reads must come
 * from the registry.
 */
#include "settings/CSettingsStore.h"

#include "platform/core/Module.h"
#include "platform/registry/Registry.h"
#include "tests/helpers/RunPaths.h"
#include "tests/helpers/SettingsPrinting.h"
#include "tests/helpers/StoredValues.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <tuple>
#include <vector>

namespace {

// The record's fields as bits, so that comparisons are exact (negative zero and NaN included).
auto Bits(const MountainSettings& settings)
{
    // A field added to the record has to be added here too, or the comparisons in these tests will
    // pass over it.
    return std::make_tuple(std::bit_cast<std::uint64_t>(settings.MountainHeight),
        std::bit_cast<std::uint64_t>(settings.MountainDistance), settings.MountainMethod, settings.UnitHeight,
        settings.UnitDistance, settings.UnitResult, settings.AngleMethod,
        std::bit_cast<std::uint64_t>(settings.AngleTop), std::bit_cast<std::uint64_t>(settings.AngleBottom));
}

// Several enum values lie outside the named ones on purpose: the store has to return what was
// saved, without clamping it or replacing it by a default.
MountainSettings Unusual()
{
    MountainSettings settings;
    settings.MountainHeight = 1234.5;
    settings.MountainDistance = -0.0;
    settings.MountainMethod = KnownLength::Distance;
    settings.UnitHeight = LengthUnit { 9 };
    settings.UnitDistance = LengthUnit { -1 };
    settings.UnitResult = LengthUnit { INT_MIN };
    settings.AngleMethod = AngleSource { 7 };
    settings.AngleTop = -45.25;
    settings.AngleBottom = std::numeric_limits<double>::quiet_NaN();
    return settings;
}

// Sets the same nine fields that Bits compares to a value that neither the zero defaults nor
// Unusual contains.
MountainSettings Garbage()
{
    MountainSettings settings;
    settings.MountainHeight = settings.MountainDistance = settings.AngleTop = settings.AngleBottom = 99.0;
    settings.MountainMethod = KnownLength { 99 };
    settings.UnitHeight = settings.UnitDistance = settings.UnitResult = LengthUnit { 99 };
    settings.AngleMethod = AngleSource { 99 };
    return settings;
}

MountainSettings Loaded()
{
    MountainSettings settings = Garbage();
    // Loading reports 1 even when nothing is stored; missing values are zeros, not a failure.
    EXPECT_EQ(CSettingsStore().LoadMountainSettings(settings), 1);
    return settings;
}

class CSettingsStoreTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this is created before the test body and
    // destroyed after it.
    TemporaryRegistry m_registry;
};

TEST_F(CSettingsStoreTest, TheFirstRunReadsZerosAndCreatesNothing)
{
    EXPECT_EQ(Bits(Loaded()), Bits(MountainSettings {}));
    // Reading must not create even the directory in which the registry file would stand.
    EXPECT_FALSE(std::filesystem::exists(m_registry.FileDirectory()));
}

TEST_F(CSettingsStoreTest, SavedBytesLoadExactly)
{
    ASSERT_EQ(CSettingsStore().SaveMountainSettings(Unusual()), 1);

    EXPECT_EQ(Bits(Loaded()), Bits(Unusual()));
}

TEST_F(CSettingsStoreTest, SavingReplacesTheStoredRecordAndKeepsOtherValues)
{
    // A value outside the mountain record, written first so that the two saves below have
    // something to spare.
    StoreBytes("ScreenSize", { 0xcd, 0xcc, 0x6c, 0x40 });
    ASSERT_EQ(CSettingsStore().SaveMountainSettings(Garbage()), 1);
    ASSERT_EQ(CSettingsStore().SaveMountainSettings(Unusual()), 1);

    EXPECT_EQ(Bits(Loaded()), Bits(Unusual()));
    EXPECT_NE(m_registry.Text().find("\"ScreenSize\"=hex:cd,cc,6c,40\n"), std::string::npos);
}

TEST_F(CSettingsStoreTest, EachMissingValueReadsZeroOnItsOwn)
{
    // Integers and doubles are stored low byte first: 5 is the mile, and the eight bytes below
    // form 0x4024000000000000, which is 10.0.
    StoreBytes("UnitResult", { 5, 0, 0, 0 });
    StoreBytes("AngleTop", { 0, 0, 0, 0, 0, 0, 0x24, 0x40 });

    MountainSettings expected;
    expected.UnitResult = LengthUnit::Mile;
    expected.AngleTop = 10.0;
    EXPECT_EQ(Bits(Loaded()), Bits(expected));
}

struct WrongSize {
    const char* name;
    const char* value;
    std::size_t size;
};

void PrintTo(const WrongSize& row, std::ostream* out) { *out << row.name; }

class CSettingsStoreWrongSize : public testing::TestWithParam<WrongSize> {
protected:
    TemporaryRegistry m_registry;
};

// A value of the wrong width clears its own field and touches no other.
TEST_P(CSettingsStoreWrongSize, ReadsZeroForThatFieldAlone)
{
    ASSERT_EQ(CSettingsStore().SaveMountainSettings(Unusual()), 1);
    // The filler is not zero, so a value cut down or only partly read would differ from the
    // expected 0. The full record saved before shows whether the other fields survive.
    StoreBytes(GetParam().value, std::vector<BYTE>(GetParam().size, 0x11));

    MountainSettings expected = Unusual();
    // The string_view makes this a comparison of characters; two plain char pointers would be
    // compared by address.
    if (std::string_view(GetParam().value) == "AngleTop")
        expected.AngleTop = 0.0;
    else
        expected.UnitHeight = LengthUnit::Centimetre;
    EXPECT_EQ(Bits(Loaded()), Bits(expected));
}

INSTANTIATE_TEST_SUITE_P(Values, CSettingsStoreWrongSize,
    testing::Values(WrongSize { "LongDouble", "AngleTop", 16 }, WrongSize { "ShortDouble", "AngleTop", 4 },
        WrongSize { "EmptyDouble", "AngleTop", 0 }, WrongSize { "LongInteger", "UnitHeight", 8 },
        WrongSize { "ShortInteger", "UnitHeight", 2 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CSettingsStoreTest, SavingWhereTheKeyCannotBeCreatedChangesNothing)
{
    ASSERT_EQ(CSettingsStore().SaveMountainSettings(Unusual()), 1);
    const std::string stored = m_registry.Text();
    const std::filesystem::path lock = m_registry.FilePath() + ".~~lock";
    // The save above may have left a lock file, and create_directory cannot replace a regular
    // file. With a directory in its place, the lock can no longer be opened for writing.
    std::filesystem::remove(lock);
    std::filesystem::create_directory(lock);

    EXPECT_EQ(CSettingsStore().SaveMountainSettings(Garbage()), 0);

    EXPECT_EQ(m_registry.Text(), stored);
    // Loading still returns the old record, so the blocked lock stops saving but not reading.
    EXPECT_EQ(Bits(Loaded()), Bits(Unusual()));
}

TEST_F(CSettingsStoreTest, SavingUnderARegularFileFails)
{
    const std::filesystem::path blocker = m_registry.Directory() / "not-a-directory";
    std::ofstream(blocker) << "a regular file";
    // No directory can be made beneath a regular file, so the registry file can be neither written
    // nor found; loading then behaves as on a first run.
    SetRegistryFilePath((blocker / "registry.reg").string());

    EXPECT_EQ(CSettingsStore().SaveMountainSettings(Unusual()), 0);
    EXPECT_EQ(Bits(Loaded()), Bits(MountainSettings {}));
}

TEST_F(CSettingsStoreTest, TheScreenSizeIsStoredAsItsFourBytes)
{
    EXPECT_EQ(CSettingsStore().LoadScreenSize(), std::nullopt);
    ASSERT_TRUE(CSettingsStore().SaveScreenSize(3.7f));

    // 3.7f is 0x406CCCCD, stored low byte first. The f suffix matters in the comparison below,
    // since 3.7 as a double is a different number.
    EXPECT_NE(m_registry.Text().find("\"ScreenSize\"=hex:cd,cc,6c,40\n"), std::string::npos);
    EXPECT_EQ(CSettingsStore().LoadScreenSize(), 3.7f);
}

TEST_F(CSettingsStoreTest, AScreenSizeOfAnotherWidthReadsAsMissing)
{
    // None of these is the four bytes of a float; the empty value must read as missing as well.
    for (const std::size_t size : { 0, 2, 8 }) {
        StoreBytes(CSettingsStore::kScreenSizeValue, std::vector<BYTE>(size, 0x40));
        EXPECT_EQ(CSettingsStore().LoadScreenSize(), std::nullopt) << size << " bytes";
    }
}

TEST_F(CSettingsStoreTest, SavingTheScreenSizeWhereTheKeyCannotBeCreatedFailsAndChangesNothing)
{
    ASSERT_TRUE(CSettingsStore().SaveScreenSize(3.5f));
    const std::filesystem::path lock = m_registry.FilePath() + ".~~lock";
    std::filesystem::remove(lock);
    // The directory takes the lock file's place, so the second save fails while the first value
    // stays readable.
    std::filesystem::create_directory(lock);

    EXPECT_FALSE(CSettingsStore().SaveScreenSize(4.0f));
    EXPECT_EQ(CSettingsStore().LoadScreenSize(), 3.5f);
}

struct Factor {
    const char* name;
    int from;
    int to;
    double expected;
};

void PrintTo(const Factor& row, std::ostream* out) { *out << row.name; }

class CSettingsStoreUnitFactor : public testing::TestWithParam<Factor> { };

TEST_P(CSettingsStoreUnitFactor, IsOneDivisionOfTheCentimetresPerUnit)
{
    // Compared exactly and not within a tolerance, so multiplying by a rounded reciprocal, which
    // can differ in the last bit, would be noticed. Numbers outside 0 to 5 count as centimetres:
    // from 7 to metres is 1 / 100 = 0.01.
    EXPECT_EQ(CSettingsStore::GetUnitFactor(LengthUnit { GetParam().from }, LengthUnit { GetParam().to }),
        GetParam().expected);
}

// A mile is 160934.4 cm; dividing by a kilometre's 100000 gives the double just below 1.609344.
INSTANTIATE_TEST_SUITE_P(Units, CSettingsStoreUnitFactor,
    testing::Values(Factor { "MeterToFeet", 1, 4, 3.2808398950131235 }, Factor { "MileToKm", 5, 2, 1.6093439999999999 },
        Factor { "KmToMile", 2, 5, 0.621371192237334 }, Factor { "MileToFeet", 5, 4, 5280.0 },
        Factor { "MileToInch", 5, 3, 63360.0 }, Factor { "FeetToInch", 4, 3, 12.0 }, Factor { "InchToCm", 3, 0, 2.54 },
        Factor { "KmToMeter", 2, 1, 1000.0 }, Factor { "CmToKm", 0, 2, 0.00001 },
        Factor { "SevenCountsAsCm", 7, 1, 0.01 }, Factor { "MinusOneCountsAsCm", 3, -1, 2.54 },
        Factor { "BothOutOfRange", INT_MIN, 6, 1.0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CSettingsStoreUnits, AUnitConvertsToItselfExactly)
{
    // Goes one step past each end of the six units, where both sides fall back to centimetres and
    // still give 1.
    for (int unit = -1; unit <= 6; ++unit)
        EXPECT_EQ(CSettingsStore::GetUnitFactor(LengthUnit { unit }, LengthUnit { unit }), 1.0) << unit;
}

TEST(CSettingsStoreUnits, NamesTheSixUnitsAndNoOther)
{
    // The values just outside the table and the two extremes of int must give an empty name
    // instead of an index out of range.
    const std::vector<std::pair<int, std::string>> names { { 0, "cm" }, { 1, "meter" }, { 2, "km" }, { 3, "inch" },
        { 4, "feet" }, { 5, "mile" }, { 6, "" }, { -1, "" }, { INT_MIN, "" }, { INT_MAX, "" } };
    for (const auto& [unit, name] : names)
        EXPECT_EQ(CSettingsStore::GetUnitName(LengthUnit { unit }), name) << unit;
}

TEST(CSettingsStoreDirectory, KeepsEverythingUpToTheLastSeparator)
{
    // Only the forward slash separates, so a path with backslashes has no directory part. The
    // slash itself is kept, which lets callers append a file name directly.
    const std::vector<std::pair<std::string, std::string>> cases { { "/usr/lib/gradix/gradix", "/usr/lib/gradix/" },
        { "/gradix", "/" }, { "lib/", "lib/" }, { "gradix", "" }, { "", "" }, { "\\Windows\\prog.exe", "" } };
    for (const auto& [fileName, directory] : cases)
        EXPECT_EQ(DirectoryOf(fileName), directory) << fileName;
}

TEST(CSettingsStoreDirectory, IsTheDirectoryOfTheRunningProgram)
{
    const std::string program = GetModuleFileName();
    ASSERT_FALSE(program.empty());
    const std::string directory = CSettingsStore::GetProgramDirectory();
    // Holds only if the directory is a true beginning of the program's path; were it longer,
    // substr would throw.
    EXPECT_EQ(directory + program.substr(directory.size()), program);
    EXPECT_TRUE(directory.ends_with('/'));
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    EXPECT_TRUE(std::filesystem::is_regular_file(program));
}

} // namespace

namespace {

// Each accelerometer keeps its own zero, under a key named after it; Reset forgets one alone.
TEST_F(CSettingsStoreTest, EachAccelerometerKeepsItsOwnLevelZero)
{
    // Unlike the tests above, this one uses a single store throughout, and the text search below
    // confirms that the zero also reached the registry.
    CSettingsStore store;
    EXPECT_FALSE(store.LoadLevelZero("mpu6050|accel-display"));
    ASSERT_TRUE(store.SaveLevelZero("mpu6050|accel-display", { 0.7, -0.25, 0.125 }));
    ASSERT_TRUE(store.SaveLevelZero("bmc150|", { 1.0, 2.0, 3.0 }));

    const auto zero = store.LoadLevelZero("mpu6050|accel-display");
    ASSERT_TRUE(zero);
    // Exact equality works for 0.7 too, because the doubles must come back with all their bits.
    EXPECT_EQ(std::make_tuple(zero->x, zero->y, zero->edge), std::make_tuple(0.7, -0.25, 0.125));
    EXPECT_NE(m_registry.Text().find("[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix\\Levels\\mpu6050|accel-display]"),
        std::string::npos)
        << m_registry.Text();

    ASSERT_TRUE(store.ForgetLevelZero("mpu6050|accel-display"));
    EXPECT_FALSE(store.LoadLevelZero("mpu6050|accel-display"));
    EXPECT_EQ(store.LoadLevelZero("bmc150|")->edge, 3.0);
}

}
