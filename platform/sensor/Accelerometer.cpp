#include "platform/sensor/Accelerometer.h"

#include "platform/sensor/SysfsText.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kAxes[3] = { "x", "y", "z" };
constexpr const char* kDevicePrefix = "iio:device";

std::string s_scanRoot = Accelerometer::kDefaultScanRoot;

std::string RawFile(const std::string& folder, int axis) { return folder + "/in_accel_" + kAxes[axis] + "_raw"; }

bool IsFile(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// The axis's own scale where the driver gives one, else the shared one; empty when neither.
std::string ScaleFile(const std::string& folder, int axis)
{
    const std::string own = folder + "/in_accel_" + kAxes[axis] + "_scale";
    if (IsFile(own))
        return own;
    const std::string shared = folder + "/in_accel_scale";
    return IsFile(shared) ? shared : std::string();
}

bool IsAccelerometer(const std::string& folder)
{
    for (int axis = 0; axis < 3; ++axis) {
        if (!IsFile(RawFile(folder, axis)) || ScaleFile(folder, axis).empty())
            return false;
    }
    return true;
}

// The number after the prefix, so that iio:device10 comes after iio:device9.
long long DeviceNumber(const std::string& name)
{
    return ParseWholeNumber(std::string_view(name).substr(std::string_view(kDevicePrefix).size())).value_or(-1);
}

// The device folders under the root, in number order; false when the root cannot be listed.
bool ListDevices(const std::string& root, std::vector<std::string>& names, std::string& error)
{
    std::error_code failure;
    for (fs::directory_iterator entry(root, failure), end; !failure && entry != end; entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(kDevicePrefix))
            names.push_back(name);
    }
    if (failure) {
        error = "no accelerometer: cannot list " + root + " (" + failure.message() + ")";
        return false;
    }
    std::sort(names.begin(), names.end(),
        [](const std::string& a, const std::string& b) { return DeviceNumber(a) < DeviceNumber(b); });
    return true;
}

std::optional<double> ReadScale(const std::string& path, std::string& error)
{
    const auto text = ReadAttributeFile(path, error);
    if (!text)
        return std::nullopt;
    const auto scale = ParseDecimal(*text);
    if (!scale)
        error = path + ": " + Quoted(*text) + " is not a number";
    else if (*scale == 0)
        error = path + ": the scale is zero";
    return scale && *scale != 0 ? scale : std::nullopt;
}

std::optional<MountMatrix> ReadMountMatrix(const std::string& folder, std::string& error)
{
    for (const char* name : { "/in_accel_mount_matrix", "/mount_matrix" }) {
        const std::string path = folder + name;
        if (!IsFile(path))
            continue;
        const auto text = ReadAttributeFile(path, error);
        if (!text)
            return std::nullopt;
        std::string why;
        auto matrix = MountMatrix::Parse(*text, why);
        if (!matrix)
            error = path + ": " + Quoted(*text) + " " + why;
        return matrix;
    }
    return MountMatrix::Identity();
}

}

void Accelerometer::SetScanRoot(const std::string& folder) { s_scanRoot = folder; }

std::optional<Accelerometer> Accelerometer::Find(std::string& error)
{
    std::vector<std::string> names;
    if (!ListDevices(s_scanRoot, names, error))
        return std::nullopt;
    for (const auto& name : names) {
        const std::string folder = s_scanRoot + "/" + name;
        if (!IsAccelerometer(folder))
            continue;
        std::array<double, 3> scales {};
        for (int axis = 0; axis < 3; ++axis) {
            const auto scale = ReadScale(ScaleFile(folder, axis), error);
            if (!scale)
                return std::nullopt;
            scales[static_cast<size_t>(axis)] = *scale;
        }
        const auto mount = ReadMountMatrix(folder, error);
        if (!mount)
            return std::nullopt;
        return Accelerometer(folder, scales, *mount);
    }
    error = "no accelerometer under " + s_scanRoot
        + ": no iio:device* there has in_accel_x_raw, in_accel_y_raw, in_accel_z_raw and in_accel_scale";
    return std::nullopt;
}

std::optional<AxisVector> Accelerometer::Read(std::string& error) const
{
    double values[3] {};
    for (int axis = 0; axis < 3; ++axis) {
        const std::string path = RawFile(m_folder, axis);
        const auto text = ReadAttributeFile(path, error);
        if (!text)
            return std::nullopt;
        const auto raw = ParseWholeNumber(*text);
        if (!raw) {
            error = path + ": " + Quoted(*text) + " is not a whole number";
            return std::nullopt;
        }
        values[axis] = static_cast<double>(*raw) * m_scales[static_cast<size_t>(axis)];
    }
    return m_mount.Apply({ values[0], values[1], values[2] });
}
