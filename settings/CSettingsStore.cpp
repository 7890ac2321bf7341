#include "settings/CSettingsStore.h"

#include "platform/core/Module.h"
#include "platform/registry/Registry.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <utility>

static_assert(std::endian::native == std::endian::little, "registry values hold little-endian bytes");

namespace {

constexpr char kPathSeparator = '/';

// The values in the order they are read and written: the 8-byte ones first, then the 4-byte ones.
constexpr std::array<std::pair<const char*, double MountainSettings::*>, 4> kDoubleValues { {
    { "MountainHeight", &MountainSettings::MountainHeight },
    { "MountainDistance", &MountainSettings::MountainDistance },
    { "AngleTop", &MountainSettings::AngleTop },
    { "AngleBottom", &MountainSettings::AngleBottom },
} };

constexpr std::array<std::pair<const char*, std::int32_t MountainSettings::*>, 5> kIntegerValues { {
    { "MountainMethod", &MountainSettings::MountainMethod },
    { "UnitHeight", &MountainSettings::UnitHeight },
    { "UnitDistance", &MountainSettings::UnitDistance },
    { "UnitResult", &MountainSettings::UnitResult },
    { "AngleMethod", &MountainSettings::AngleMethod },
} };

struct LengthUnit {
    const char* name;
    double centimetres;
};

constexpr std::array<LengthUnit, 6> kLengthUnits { {
    { "cm", 1.0 },
    { "meter", 100.0 },
    { "km", 100000.0 },
    { "inch", 2.54 },
    { "feet", 30.48 },
    { "mile", 160934.4 },
} };

constexpr double kOutOfRangeCentimetres = 1.0;

// A stored value counts only when it holds exactly the field's width, in the machine's byte order.
template<typename Field> std::optional<Field> ReadValue(HKEY key, const char* name)
{
    BYTE bytes[sizeof(Field)] {};
    DWORD size = sizeof(Field);
    if (!key || RegQueryValueEx(key, name, nullptr, bytes, &size) != ERROR_SUCCESS || size != sizeof(Field))
        return std::nullopt;
    Field field;
    std::memcpy(&field, bytes, sizeof(Field));
    return field;
}

template<typename Field> bool WriteValue(HKEY key, const char* name, const Field& field)
{
    BYTE bytes[sizeof(Field)];
    std::memcpy(bytes, &field, sizeof(Field));
    return RegSetValueEx(key, name, REG_BINARY, bytes, sizeof(Field)) == ERROR_SUCCESS;
}

HKEY OpenForReading()
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, CSettingsStore::kRegistryKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

HKEY OpenForWriting()
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, CSettingsStore::kRegistryKey, &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

// Closing commits the changes; the save succeeds only when every step did.
bool Close(HKEY key, bool written) { return RegCloseKey(key) == ERROR_SUCCESS && written; }

bool IsUnit(int nUnit) { return static_cast<unsigned>(nUnit) < kLengthUnits.size(); }

double CentimetresPer(int nUnit) { return IsUnit(nUnit) ? kLengthUnits[nUnit].centimetres : kOutOfRangeCentimetres; }

} // namespace

int CSettingsStore::LoadMountainSettings(MountainSettings& settings)
{
    HKEY key = OpenForReading();
    for (const auto& [name, field] : kDoubleValues)
        settings.*field = ReadValue<double>(key, name).value_or(0.0);
    for (const auto& [name, field] : kIntegerValues)
        settings.*field = ReadValue<std::int32_t>(key, name).value_or(0);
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
    for (const auto& [name, field] : kDoubleValues)
        written = WriteValue(key, name, settings.*field) && written;
    for (const auto& [name, field] : kIntegerValues)
        written = WriteValue(key, name, settings.*field) && written;
    return Close(key, written);
}

std::optional<float> CSettingsStore::LoadScreenSize()
{
    HKEY key = OpenForReading();
    const std::optional<float> inches = ReadValue<float>(key, kScreenSizeValue);
    if (key)
        RegCloseKey(key);
    return inches;
}

bool CSettingsStore::SaveScreenSize(float inches)
{
    HKEY key = OpenForWriting();
    if (!key)
        return false;
    const bool written = WriteValue(key, kScreenSizeValue, inches);
    return Close(key, written);
}

std::string CSettingsStore::GetProgramDirectory() { return DirectoryOf(GetModuleFileName()); }

std::string CSettingsStore::DirectoryOf(const std::string& fileName)
{
    const auto separator = fileName.find_last_of(kPathSeparator);
    return separator == std::string::npos ? std::string() : fileName.substr(0, separator + 1);
}

std::string CSettingsStore::GetUnitName(int nUnit) { return IsUnit(nUnit) ? kLengthUnits[nUnit].name : ""; }

double CSettingsStore::GetUnitFactor(int nFrom, int nTo) { return CentimetresPer(nFrom) / CentimetresPer(nTo); }
