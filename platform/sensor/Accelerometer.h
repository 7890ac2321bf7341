#pragma once

#include "platform/sensor/MountMatrix.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

// Why a reading failed: the message names the file; `busy` when the kernel refused the read
// because another reader streams the device through its buffer (EBUSY), as iio-sensor-proxy
// does while the screen rotates by itself.
struct ReadFailure {
    std::string message;
    bool busy { false };
};

// An accelerometer of the kernel's IIO interface, read straight from its sysfs folder.
class Accelerometer {
public:
    // The folder whose iio:device* entries are scanned where the run's settings name none.
    static constexpr const char* kDefaultScanRoot = "/sys/bus/iio/devices";

    // An iio:device* under the scan root that has in_accel_{x,y,z}_raw and a scale for each
    // axis (in_accel_{x,y,z}_scale, else in_accel_scale): the one in the display (its `label`
    // accel-display, or its `location` lid or display), else the first, in device number order,
    // not in a keyboard base (label accel-base, location base), else the first. Its scales,
    // offsets (in_accel_{x,y,z}_offset, else in_accel_offset, else none) and mount matrix
    // (in_accel_mount_matrix, else mount_matrix, else the identity) are read here, once.
    // Nullopt and `error`, naming the path, when there is none or its scale, offset or matrix
    // is unreadable, not a number, a zero scale or no rotation.
    static std::optional<Accelerometer> Find(std::string& error);

    // One reading in the device's frame, in m/s^2: each raw value plus its axis's offset,
    // times its scale, then rotated by the mount matrix. Nullopt and `failure` when a raw
    // value is unreadable (the device may have gone, or be busy) or not a whole number.
    std::optional<AxisVector> Read(ReadFailure& failure) const;

    const std::string& Folder() const { return m_folder; }
    // What tells this sensor from another across boots, where device numbers may change: the
    // driver's `name` and, after a "|", its `label` (either empty where the driver gives none).
    const std::string& Identity() const { return m_identity; }

private:
    struct Axes {
        std::array<double, 3> scales;
        std::array<double, 3> offsets;
    };

    Accelerometer(std::string folder, std::string identity, const Axes& axes, const MountMatrix& mount)
        : m_folder(std::move(folder))
        , m_identity(std::move(identity))
        , m_axes(axes)
        , m_mount(mount)
    {
    }

    static std::optional<Accelerometer> Open(const std::string& folder, std::string& error);

    std::string m_folder;
    std::string m_identity;
    Axes m_axes;
    MountMatrix m_mount;
};
