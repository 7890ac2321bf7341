#pragma once

#include "settings/MountainSettings.h"

#include <string>

// Loads and saves the measurement settings under HKEY_CURRENT_USER\Software\Orlenby\Gradix.
// Holds no state: each call opens the key, does its work and closes it again.
class CSettingsStore {
public:
    virtual ~CSettingsStore() = default;

    // Every value that is missing or not exactly its field's width reads as zero. Always 1.
    int LoadMountainSettings(MountainSettings& settings);
    // Writes all nine values in one atomic update; 0 when the key cannot be created or
    // the update cannot be written, and then nothing stored changes.
    int SaveMountainSettings(MountainSettings settings);

    // The directory of the running executable with its trailing separator; empty when unknown.
    static std::string GetProgramDirectory();
    static std::string DirectoryOf(const std::string& fileName);

    // LengthUnit: 0 cm, 1 meter, 2 km, 3 inch, 4 feet, 5 mile; others are out of range.
    static std::string GetUnitName(int nUnit);
    static double GetUnitFactor(int nFrom, int nTo);
};
