#pragma once

#include "platform/sensor/MountMatrix.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

// An accelerometer of the kernel's IIO interface, read straight from its sysfs folder.
class Accelerometer {
public:
    static constexpr const char* kDefaultScanRoot = "/sys/bus/iio/devices";

    // The folder whose iio:device* entries are scanned; kDefaultScanRoot until set.
    static void SetScanRoot(const std::string& folder);

    // The first iio:device* under the scan root (in device number order) that has
    // in_accel_{x,y,z}_raw and a scale for each axis (in_accel_{x,y,z}_scale, else
    // in_accel_scale). Its scales and mount matrix (in_accel_mount_matrix, else mount_matrix,
    // else the identity) are read here, once. Nullopt and `error`, naming the path, when there
    // is none or its scale or matrix is unreadable, not a number, zero or no rotation.
    static std::optional<Accelerometer> Find(std::string& error);

    // One reading in the device's frame, in m/s^2: each raw value times its axis's scale,
    // then rotated by the mount matrix. Nullopt and `error`, naming the file, when a raw
    // value is unreadable (the device may have gone) or not a whole number.
    std::optional<AxisVector> Read(std::string& error) const;

    const std::string& Folder() const { return m_folder; }

private:
    Accelerometer(std::string folder, const std::array<double, 3>& scales, const MountMatrix& mount)
        : m_folder(std::move(folder))
        , m_scales(scales)
        , m_mount(mount)
    {
    }

    std::string m_folder;
    std::array<double, 3> m_scales;
    MountMatrix m_mount;
};
