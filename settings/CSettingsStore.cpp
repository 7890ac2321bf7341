/*
 * Keeps settings as binary values of fixed width. A load opens a key, hands it to ReadValue even
 * when the open failed, and closes it; a value is accepted by its width alone. A save writes all
 * its values through one handle on the program's key, those in subkeys too, and succeeds only if
 * the writes and the close did. That single handle is what makes several values one update.
 * Forgetting stores an empty value, which the width check then turns down.
 */
#include "settings/CSettingsStore.h"

#include "platform/core/Module.h"
#include "platform/registry/Registry.h"
#include "settings/DisplayKeyName.h"
#include "settings/LengthUnits.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

static_assert(std::endian::native == std::endian::little, "registry values hold little-endian bytes");

namespace {

// The values in the order they are read and written: the 8-byte ones first, then the 4-byte ones.
constexpr std::array<std::pair<const char*, double MountainSettings::*>, 4> kDoubleValues { {
    { "MountainHeight", &MountainSettings::MountainHeight },
    { "MountainDistance", &MountainSettings::MountainDistance },
    { "AngleTop", &MountainSettings::AngleTop },
    { "AngleBottom", &MountainSettings::AngleBottom },
} };

// The 4-byte values are enumerations, stored as their numbers.
template<typename Enum> struct EnumValue {
    const char* name;
    Enum MountainSettings::*field;
};

// A tuple, not an array, because the enumerations are different types; std::apply walks it in this
// order.
constexpr std::tuple kIntegerValues {
    EnumValue<KnownLength> { "MountainMethod", &MountainSettings::MountainMethod },
    EnumValue<LengthUnit> { "UnitHeight", &MountainSettings::UnitHeight },
    EnumValue<LengthUnit> { "UnitDistance", &MountainSettings::UnitDistance },
    EnumValue<LengthUnit> { "UnitResult", &MountainSettings::UnitResult },
    EnumValue<AngleSource> { "AngleMethod", &MountainSettings::AngleMethod },
};

// A stored value counts only when it holds exactly the field's width, in the machine's byte order.
template<typename Field> std::optional<Field> ReadValue(HKEY key, const char* name)
{
    BYTE bytes[sizeof(Field)] {};
    DWORD size = sizeof(Field);
    // A shorter value is also read with success, so the size has to be compared: 4 bytes found for
    // a double give nothing, and so does an emptied value of size 0. The null check comes first,
    // which lets callers pass on a failed open.
    if (!key || RegQueryValueEx(key, name, nullptr, bytes, &size) != ERROR_SUCCESS || size != sizeof(Field))
        return std::nullopt;
    Field field;
    std::memcpy(&field, bytes, sizeof(Field));
    return field;
}

// Into `key`, or the key `below` it, committed when `key` closes.
template<typename Field> bool WriteValue(HKEY key, const char* name, const Field& field, const char* below = nullptr)
{
    BYTE bytes[sizeof(Field)];
    std::memcpy(bytes, &field, sizeof(Field));
    return RegSetKeyValue(key, below, name, REG_BINARY, bytes, sizeof(Field)) == ERROR_SUCCESS;
}

template<typename Enum> void LoadEnum(HKEY key, const EnumValue<Enum>& value, MountainSettings& settings)
{
    // A missing value, or one of another width, becomes the enumeration's number 0.
    settings.*value.field = static_cast<Enum>(ReadValue<std::int32_t>(key, value.name).value_or(0));
}

template<typename Enum> bool SaveEnum(HKEY key, const EnumValue<Enum>& value, const MountainSettings& settings)
{
    return WriteValue(key, value.name, static_cast<std::int32_t>(settings.*value.field));
}

// Does not create the key. Null means it did not open: ReadValue accepts that, and callers then
// skip the close.
HKEY OpenForReading(const std::string& path = CSettingsStore::kRegistryKey)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

HKEY OpenForWriting(const std::string& path = CSettingsStore::kRegistryKey)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

// The full path below HKEY_CURRENT_USER, for a load that opens the display's key itself. Saves use
// DisplaySubKey, relative to the program's key they already hold open.
std::string DisplayKeyPath(const std::string& keyName)
{
    return std::string(CSettingsStore::kRegistryKey) + "\\" + CSettingsStore::kDisplaysKey + "\\" + keyName;
}

// A display's own key, below the program's.
std::string DisplaySubKey(const std::string& keyName)
{
    return std::string(CSettingsStore::kDisplaysKey) + "\\" + keyName;
}

// Closing commits the changes; the save succeeds only when every step did.
bool Close(HKEY key, bool written) { return RegCloseKey(key) == ERROR_SUCCESS && written; }

// One value of its own key, opened, read or written, and closed again.
template<typename Field> std::optional<Field> LoadOne(const std::string& path, const char* name)
{
    HKEY key = OpenForReading(path);
    const std::optional<Field> field = ReadValue<Field>(key, name);
    if (key)
        RegCloseKey(key);
    return field;
}

template<typename Field> bool SaveOne(const std::string& path, const char* name, Field field)
{
    HKEY key = OpenForWriting(path);
    if (!key)
        return false;
    const bool written = WriteValue(key, name, field);
    return Close(key, written);
}

} // namespace

// Each listed field is assigned even when the key does not open, so none of them keeps the value
// the caller had in it.
int CSettingsStore::LoadMountainSettings(MountainSettings& settings)
{
    HKEY key = OpenForReading();
    for (const auto& [name, field] : kDoubleValues)
        settings.*field = ReadValue<double>(key, name).value_or(0.0);
    std::apply([&](const auto&... value) { (LoadEnum(key, value, settings), ...); }, kIntegerValues);
    if (key)
        RegCloseKey(key);
    return 1;
}

bool CSettingsStore::SaveMountainSettings(MountainSettings settings)
{
    HKEY key = OpenForWriting();
    if (!key)
        return false;
    bool written = true;
    // The write stands before `&& written`, so one failure does not skip the values after it.
    for (const auto& [name, field] : kDoubleValues)
        written = WriteValue(key, name, settings.*field) && written;
    std::apply(
        [&](const auto&... value) { ((written = SaveEnum(key, value, settings) && written), ...); }, kIntegerValues);
    return Close(key, written);
}

std::optional<float> CSettingsStore::LoadScreenSize() { return LoadOne<float>(kRegistryKey, kScreenSizeValue); }

bool CSettingsStore::SaveScreenSize(float inches) { return SaveOne(kRegistryKey, kScreenSizeValue, inches); }

// A record stored under the display's name as it was written before is still found.
std::optional<DisplayRecord> CSettingsStore::LoadDisplayRecord(const std::string& display)
{
    // The current name is tried before the old one. A key without a usable pitch is passed over
    // even if it holds a maker, while a missing maker reads as 0 and does not discard the record.
    for (const std::string& keyName : DisplayKeyNames(display)) {
        HKEY key = OpenForReading(DisplayKeyPath(keyName));
        const std::optional<double> pitch = ReadValue<double>(key, kPixelPitchValue);
        const std::int32_t maker = ReadValue<std::int32_t>(key, kMadeByValue).value_or(0);
        if (key)
            RegCloseKey(key);
        if (pitch)
            return DisplayRecord { *pitch, static_cast<RecordMaker>(maker) };
    }
    return std::nullopt;
}

bool CSettingsStore::SaveScreenSizeAndRecord(float inches, const std::string& display, DisplayRecord record)
{
    HKEY key = OpenForWriting();
    if (!key)
        return false;
    // Written under the current name only. LoadDisplayRecord tries that one first, so a record
    // left under the old name no longer counts.
    const std::string subKey = DisplaySubKey(DisplayKeyName(display));
    // Here the first failure skips the remaining writes, but the key is still closed below.
    const bool written = WriteValue(key, kScreenSizeValue, inches)
        && WriteValue(key, kPixelPitchValue, record.pitch, subKey.c_str())
        && WriteValue(key, kMadeByValue, static_cast<std::int32_t>(record.maker), subKey.c_str());
    return Close(key, written);
}

bool CSettingsStore::ForgetDisplayRecords(std::span<const std::string> displays)
{
    HKEY key = OpenForWriting();
    if (!key)
        return false;
    bool written = true;
    for (const std::string& display : displays) {
        // Both names are emptied: with only the current one gone, a load would fall back to the
        // record under the old name. The maker stays stored but is not returned without a pitch.
        for (const std::string& keyName : DisplayKeyNames(display)) {
            written = RegSetKeyValue(key, DisplaySubKey(keyName).c_str(), kPixelPitchValue, REG_BINARY, nullptr, 0)
                    == ERROR_SUCCESS
                && written;
        }
    }
    return Close(key, written);
}

std::optional<double> CSettingsStore::LoadTiltOffset() { return LoadOne<double>(kRegistryKey, kTiltOffsetValue); }

bool CSettingsStore::SaveTiltOffset(double degrees) { return SaveOne(kRegistryKey, kTiltOffsetValue, degrees); }

namespace {

// The sensor's name is escaped and cut like a display's, so a backslash in it cannot start a
// further key level.
std::string LevelSubKey(const std::string& sensor)
{
    return std::string(CSettingsStore::kLevelsKey) + "\\" + DisplayKeyName(sensor);
}

// In the order of kLevelZeroValues. Loading and saving pair the two arrays by index, so both must
// change together.
constexpr double LevelZero::*kLevelZeroFields[3] = { &LevelZero::x, &LevelZero::y, &LevelZero::edge };

}

std::optional<LevelZero> CSettingsStore::LoadLevelZero(const std::string& sensor)
{
    HKEY key = OpenForReading(std::string(kRegistryKey) + "\\" + LevelSubKey(sensor));
    LevelZero zero;
    bool found = true;
    for (std::size_t value = 0; value < 3; ++value) {
        const auto degrees = ReadValue<double>(key, kLevelZeroValues[value]);
        // One missing value makes the whole zero count as missing; the 0.0 put in its field is
        // then not returned.
        found = found && degrees;
        zero.*kLevelZeroFields[value] = degrees.value_or(0.0);
    }
    if (key)
        RegCloseKey(key);
    return found ? std::optional(zero) : std::nullopt;
}

bool CSettingsStore::SaveLevelZero(const std::string& sensor, LevelZero zero)
{
    HKEY key = OpenForWriting();
    if (!key)
        return false;
    const std::string subKey = LevelSubKey(sensor);
    bool written = true;
    for (std::size_t value = 0; value < 3; ++value)
        written = WriteValue(key, kLevelZeroValues[value], zero.*kLevelZeroFields[value], subKey.c_str()) && written;
    return Close(key, written);
}

bool CSettingsStore::ForgetLevelZero(const std::string& sensor)
{
    HKEY key = OpenForWriting();
    if (!key)
        return false;
    const std::string subKey = LevelSubKey(sensor);
    bool written = true;
    // One emptied value is enough for LoadLevelZero to return nothing; emptying all three leaves
    // no old angle behind.
    for (const char* name : kLevelZeroValues)
        written = RegSetKeyValue(key, subKey.c_str(), name, REG_BINARY, nullptr, 0) == ERROR_SUCCESS && written;
    return Close(key, written);
}

// The leading `::` selects the platform's function; without it this method would call itself.
std::string CSettingsStore::GetProgramDirectory() { return ::GetProgramDirectory(); }

std::string CSettingsStore::GetUnitName(LengthUnit unit) { return LengthUnits::Name(unit); }

double CSettingsStore::GetUnitFactor(LengthUnit from, LengthUnit to) { return LengthUnits::Factor(from, to); }
