#pragma once

#include "settings/DisplayRecord.h"
#include "settings/LevelZero.h"
#include "settings/MountainSettings.h"

#include <optional>
#include <span>
#include <string>

// Loads and saves every stored value of the program: the measurement settings, the screen's
// diagonal and each display's pixel size, all under HKEY_CURRENT_USER\kRegistryKey.
// Holds no state: each call opens the key, does its work and closes it again.
class CSettingsStore {
public:
    // Kept as shipped: the key keeps its Orlenby name, so settings saved before are still found.
    static constexpr const char* kRegistryKey = "Software\\Orlenby\\Gradix";
    static constexpr const char* kScreenSizeValue = "ScreenSize";
    // Each display's own calibration lives in a subkey of this one, named after the display.
    static constexpr const char* kDisplaysKey = "Displays";
    static constexpr const char* kPixelPitchValue = "PixelPitch";
    static constexpr const char* kMadeByValue = "MadeBy";
    static constexpr const char* kTiltOffsetValue = "TiltZeroOffset";
    // Each accelerometer's level zero lives in a subkey of this one, named after the sensor.
    static constexpr const char* kLevelsKey = "Levels";
    static constexpr const char* kLevelZeroValues[3] = { "ZeroX", "ZeroY", "ZeroEdge" };

    virtual ~CSettingsStore() = default;

    // Every value that is missing or not exactly its field's width reads as zero. Always 1.
    int LoadMountainSettings(MountainSettings& settings);
    // Writes all nine values in one atomic update; false when the key cannot be created or
    // the update cannot be written, and then nothing stored changes.
    bool SaveMountainSettings(MountainSettings settings);

    // The stored diagonal in inches (4 bytes, single precision); nothing when the value is
    // missing or not exactly 4 bytes long.
    std::optional<float> LoadScreenSize();
    // false when the key cannot be created or the update cannot be written.
    bool SaveScreenSize(float inches);

    // The record of `display`, as a calibration or Screen Set made on it stored it: the size in
    // millimetres of one of its pixels (8 bytes, double) and what made it (4 bytes); nothing
    // when there is none or the size is not 8 bytes long.
    std::optional<DisplayRecord> LoadDisplayRecord(const std::string& display);
    // `ScreenSize` and the record of `display` in one atomic update of the file, read once:
    // both are stored, or, when it fails, nothing stored changes.
    bool SaveScreenSizeAndRecord(float inches, const std::string& display, DisplayRecord record);
    // Forgets the records of `displays` in one update: their size is emptied, which reads as none.
    bool ForgetDisplayRecords(std::span<const std::string> displays);

    // The tilt sensor's zero offset in degrees (8 bytes, double) from the level step; nothing
    // when it was never levelled or the value is not 8 bytes long.
    std::optional<double> LoadTiltOffset();
    bool SaveTiltOffset(double degrees);

    // The level's zero of the accelerometer `sensor` (by its name and label), in degrees
    // (8 bytes, double, each); nothing when it was never calibrated or a value is not 8 bytes long.
    std::optional<LevelZero> LoadLevelZero(const std::string& sensor);
    // All three values in one update; false when it cannot be written, and nothing changes.
    bool SaveLevelZero(const std::string& sensor, LevelZero zero);
    // Empties the values, which reads as never calibrated.
    bool ForgetLevelZero(const std::string& sensor);

    // The entry points these have always had; the paths live in the platform and the
    // units in LengthUnits.
    static std::string GetProgramDirectory();
    static std::string GetUnitName(LengthUnit unit);
    static double GetUnitFactor(LengthUnit from, LengthUnit to);
};
