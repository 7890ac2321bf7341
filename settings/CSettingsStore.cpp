#include "settings/CSettingsStore.h"

#include "platform/core/Module.h"
#include "platform/registry/Registry.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

static_assert(std::endian::native == std::endian::little, "registry values hold little-endian bytes");

namespace {

constexpr const char* kSettingsKey = "Software\\Orlenby\\Gradix";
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

// A field keeps the stored bytes only when the value holds exactly its width; otherwise it is zero.
template<typename Field> void LoadValue(HKEY key, const char* name, Field& field)
{
    BYTE bytes[sizeof(Field)] {};
    DWORD size = sizeof(Field);
    if (key && RegQueryValueEx(key, name, nullptr, bytes, &size) == ERROR_SUCCESS && size == sizeof(Field))
        std::memcpy(&field, bytes, sizeof(Field));
    else
        field = Field {};
}

template<typename Field> void SaveValue(HKEY key, const char* name, const Field& field)
{
    BYTE bytes[sizeof(Field)];
    std::memcpy(bytes, &field, sizeof(Field));
    RegSetValueEx(key, name, REG_BINARY, bytes, sizeof(Field));
}

bool IsUnit(int nUnit) { return static_cast<unsigned>(nUnit) < kLengthUnits.size(); }

double CentimetresPer(int nUnit) { return IsUnit(nUnit) ? kLengthUnits[nUnit].centimetres : kOutOfRangeCentimetres; }

} // namespace

int CSettingsStore::LoadMountainSettings(MountainSettings& settings)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        key = nullptr;
    for (const auto& [name, field] : kDoubleValues)
        LoadValue(key, name, settings.*field);
    for (const auto& [name, field] : kIntegerValues)
        LoadValue(key, name, settings.*field);
    if (key)
        RegCloseKey(key);
    return 1;
}

int CSettingsStore::SaveMountainSettings(MountainSettings settings)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key) != ERROR_SUCCESS)
        return 0;
    for (const auto& [name, field] : kDoubleValues)
        SaveValue(key, name, settings.*field);
    for (const auto& [name, field] : kIntegerValues)
        SaveValue(key, name, settings.*field);
    return RegCloseKey(key) == ERROR_SUCCESS ? 1 : 0;
}

std::string CSettingsStore::GetProgramDirectory() { return DirectoryOf(GetModuleFileName()); }

std::string CSettingsStore::DirectoryOf(const std::string& fileName)
{
    const auto separator = fileName.find_last_of(kPathSeparator);
    return separator == std::string::npos ? std::string() : fileName.substr(0, separator + 1);
}

std::string CSettingsStore::GetUnitName(int nUnit) { return IsUnit(nUnit) ? kLengthUnits[nUnit].name : ""; }

double CSettingsStore::GetUnitFactor(int nFrom, int nTo) { return CentimetresPer(nFrom) / CentimetresPer(nTo); }
