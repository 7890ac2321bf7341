#include "settings/TrueSize.h"

#include "tests/helpers/StoredValues.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <bit>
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

TEST(TrueSizeStore, StoresTheFloatAndHandsBackWhatTheViewThenUses)
{
    TemporaryRegistry registry;
    const std::optional<TrueSize> stored = CTrueSize::Store(5.5f);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->inches, 5.5);
    EXPECT_EQ(stored->source, TrueSizeSource::Stored);
    EXPECT_EQ(CTrueSize::Load().inches, 5.5);
}

TEST(TrueSizeUsable, EveryDiagonalThatCalibratesNothingReadsAsTheDefault)
{
    for (const double unusable : { 0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("") })
        EXPECT_EQ(CTrueSize::Usable(unusable), CTrueSize::DefaultInches()) << unusable;
    EXPECT_EQ(CTrueSize::Usable(4.25), 4.25);
}

}
