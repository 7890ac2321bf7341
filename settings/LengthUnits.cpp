/*
 * Looks units up in one table, indexed by the enum's stored number, that gives each unit's name
 * and its size in centimetres, so that dividing two sizes converts between two units.
 */
#include "settings/LengthUnits.h"

#include "platform/core/Translate.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

struct LengthUnitEntry {
    const char* name;
    double centimetres;
};

// By the units' numbers.
constexpr std::array<LengthUnitEntry, 6> kLengthUnits { {
    { TR_NOOP("Units", "cm"), 1.0 },
    { TR_NOOP("Units", "meter"), 100.0 },
    { TR_NOOP("Units", "km"), 100000.0 },
    { TR_NOOP("Units", "inch"), 2.54 },
    { TR_NOOP("Units", "feet"), 30.48 },
    { TR_NOOP("Units", "mile"), 160934.4 },
} };

constexpr double kOutOfRangeCentimetres = 1.0;

// The unit's entry; none for a number out of range.
const LengthUnitEntry* Entry(LengthUnit unit)
{
    const auto number = static_cast<std::int32_t>(unit);
    // A stored number may be anything an int32 holds, so -1 and 6 both end here instead of reading
    // outside the table.
    if (number < 0 || static_cast<std::size_t>(number) >= kLengthUnits.size())
        return nullptr;
    return &kLengthUnits[static_cast<std::size_t>(number)];
}

double CentimetresPer(LengthUnit unit)
{
    const LengthUnitEntry* entry = Entry(unit);
    return entry ? entry->centimetres : kOutOfRangeCentimetres;
}

}

std::string LengthUnits::Name(LengthUnit unit)
{
    const LengthUnitEntry* entry = Entry(unit);
    return entry ? entry->name : "";
}

// From feet to inches this is 30.48 / 2.54 = 12. The divisor is never zero, as the fallback is
// 1.0.
double LengthUnits::Factor(LengthUnit from, LengthUnit to) { return CentimetresPer(from) / CentimetresPer(to); }
