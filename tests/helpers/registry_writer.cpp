// Saves one numbered record of three values again and again, for the tests that run several
// writers at once or kill one in the middle of its work.
//
//   registry_writer FILE PREFIX SAVES
//
// The values are PREFIX + "A", "B" and "C", holding the record's number (4-byte little-endian)
// once, twice and three times. Numbering continues after the record already stored. SAVES 0
// saves until the process is killed. "saved" is printed once the first record is stored.
// Each save that reports success is read back at once: only this writer writes its PREFIX, so
// the file must hold its record then, whoever saved since. Exit status 1 when a save failed,
// 3 when a record said to be saved is not in the file.
#include "platform/core/RunSettings.h"
#include "platform/registry/Registry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kSettingsKey = "Software\\Orlenby\\Gradix";
constexpr int kValuesPerRecord = 3;
constexpr int kBytesPerNumber = 4;

std::uint32_t LastSavedNumber(const std::string& prefix)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return 0;
    BYTE bytes[kBytesPerNumber] {};
    DWORD size = sizeof bytes;
    const bool found = RegQueryValueEx(key, (prefix + "A").c_str(), nullptr, bytes, &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (!found || size != sizeof bytes)
        return 0;
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

bool SaveRecord(const std::string& prefix, std::uint32_t number)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key) != ERROR_SUCCESS)
        return false;
    std::vector<BYTE> data;
    for (int value = 0; value < kValuesPerRecord; ++value) {
        for (int shift = 0; shift < 8 * kBytesPerNumber; shift += 8)
            data.push_back(static_cast<BYTE>(number >> shift));
        const std::string name = prefix + static_cast<char>('A' + value);
        RegSetValueEx(key, name.c_str(), REG_BINARY, data.data(), static_cast<DWORD>(data.size()));
    }
    return RegCloseKey(key) == ERROR_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: registry_writer FILE PREFIX SAVES\n");
        return 2;
    }
    RunSettings settings = RunSettings::Current();
    settings.registryFile = argv[1];
    RunSettings::Set(settings);
    const std::string prefix = argv[2];
    const long saves = std::strtol(argv[3], nullptr, 10);
    std::uint32_t number = LastSavedNumber(prefix);
    for (long saved = 0; saves == 0 || saved < saves; ++saved) {
        if (!SaveRecord(prefix, ++number))
            return 1;
        if (const std::uint32_t stored = LastSavedNumber(prefix); stored != number) {
            std::fprintf(stderr, "registry_writer: saved record %u, but the file holds %u\n", number, stored);
            return 3;
        }
        if (saved == 0) {
            std::printf("saved\n");
            std::fflush(stdout);
        }
    }
    return 0;
}
