/*
 * Picks one accelerometer from the IIO device folders and turns its raw counts into a reading in
 * the device's frame. Find lists the folders in number order, keeps those with all three axes,
 * chooses one by where it sits and hands it to Open, which reads the scales, offsets and mount
 * matrix once. Read then fetches just the three raw files on each call and applies the stored
 * factors. A step that fails returns nothing and leaves its reason in the caller's error text,
 * except for the optional name, label and location words, which read as empty.
 */
#include "platform/sensor/Accelerometer.h"

#include "platform/core/RunSettings.h"
#include "platform/core/Translate.h"
#include "platform/sensor/SysfsText.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kAxes[3] = { "x", "y", "z" };
constexpr const char* kDevicePrefix = "iio:device";

std::string ScanRoot() { return RunSettings::Current().iioRoot.value_or(Accelerometer::kDefaultScanRoot); }

std::string RawFile(const std::string& folder, int axis) { return folder + "/in_accel_" + kAxes[axis] + "_raw"; }

// The error code overload keeps a missing or unreachable path from throwing; it counts as no file.
bool IsFile(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// The axis's own attribute (scale, offset) where the driver gives one, else the shared one;
// empty when neither.
std::string AxisFile(const std::string& folder, int axis, const std::string& attribute)
{
    // The axis's own file wins even when the shared one exists too: in_accel_x_scale is taken
    // before in_accel_scale.
    const std::string own = folder + "/in_accel_" + kAxes[axis] + "_" + attribute;
    if (IsFile(own))
        return own;
    const std::string shared = folder + "/in_accel_" + attribute;
    return IsFile(shared) ? shared : std::string();
}

std::string ScaleFile(const std::string& folder, int axis) { return AxisFile(folder, axis, "scale"); }

// One missing axis rules a device out, so other IIO sensors in the same folder are passed over.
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
    // The name must start with the prefix, or substr could throw; ListDevices filters for that
    // first. A suffix that is no number gives -1 and sorts before the numbered devices.
    return ParseWholeNumber(std::string_view(name).substr(std::string_view(kDevicePrefix).size())).value_or(-1);
}

// The device folders under the root, in number order; false when the root cannot be listed.
bool ListDevices(const std::string& root, std::vector<std::string>& names, std::string& error)
{
    std::error_code failure;
    // Both opening and stepping report through `failure` instead of throwing, and the loop ends on
    // the first error. The names gathered until then remain in `names`, but the result is false.
    for (fs::directory_iterator entry(root, failure), end; !failure && entry != end; entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(kDevicePrefix))
            names.push_back(name);
    }
    if (failure) {
        error = FillIn(Tr("Sensor", "no accelerometer: cannot list %1 (%2)"), { root, failure.message() });
        return false;
    }
    // Directory order is unspecified, and Choose takes the first match, so the sort is what makes
    // the choice repeatable.
    std::sort(names.begin(), names.end(),
        [](const std::string& a, const std::string& b) { return DeviceNumber(a) < DeviceNumber(b); });
    return true;
}

std::optional<double> ReadNumber(const std::string& path, std::string& error)
{
    const auto text = ReadAttributeFile(path, error);
    if (!text)
        return std::nullopt;
    const auto number = ParseDecimal(*text);
    if (!number)
        error = FillIn(Tr("Sensor", "%1: %2 is not a number"), { path, Quoted(*text) });
    return number;
}

// A zero scale would turn every reading of the axis into 0, whatever the sensor measured, so it
// counts as a failure like an unreadable file.
std::optional<double> ReadScale(const std::string& path, std::string& error)
{
    const auto scale = ReadNumber(path, error);
    if (scale && *scale == 0)
        error = FillIn(Tr("Sensor", "%1: the scale is zero"), { path });
    return scale && *scale != 0 ? scale : std::nullopt;
}

// The kernel adds the offset to the raw value before scaling; most drivers give none.
std::optional<double> ReadOffset(const std::string& folder, int axis, std::string& error)
{
    const std::string path = AxisFile(folder, axis, "offset");
    // Only an absent file means an offset of 0; one that exists but cannot be read or parsed is an
    // error.
    return path.empty() ? std::optional<double>(0.0) : ReadNumber(path, error);
}

// An attribute's text without its blanks; empty when the driver gives none.
std::string ReadWord(const std::string& path)
{
    std::string ignored;
    // These words are only hints, so a failed read counts the same as a missing file.
    const auto text = IsFile(path) ? ReadAttributeFile(path, ignored) : std::nullopt;
    return text ? std::string(TrimBlanks(*text)) : std::string();
}

enum class Place { Display, Unknown, Base };

// Where a convertible's driver says the sensor sits: in the lid with the display, or in the base.
Place PlaceOf(const std::string& folder)
{
    const std::string label = ReadWord(folder + "/label");
    const std::string location = ReadWord(folder + "/location");
    // The display is tested first, so it wins when label and location disagree.
    if (label == "accel-display" || location == "display" || location == "lid")
        return Place::Display;
    if (label == "accel-base" || location == "base")
        return Place::Base;
    return Place::Unknown;
}

// The display's accelerometer, else the first not in the base, else the first.
std::string Choose(const std::vector<std::string>& folders)
{
    for (const Place wanted : { Place::Display, Place::Unknown }) {
        const auto found
            = std::ranges::find_if(folders, [wanted](const std::string& folder) { return PlaceOf(folder) == wanted; });
        if (found != folders.end())
            return *found;
    }
    return folders.front();
}

std::optional<MountMatrix> ReadMountMatrix(const std::string& folder, std::string& error)
{
    // The first file that exists decides: if its text is unreadable or bad, the call fails rather
    // than going on to the next name.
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

std::optional<Accelerometer> Accelerometer::Find(std::string& error)
{
    const std::string root = ScanRoot();
    std::vector<std::string> names;
    if (!ListDevices(root, names, error))
        return std::nullopt;
    std::vector<std::string> accelerometers;
    for (const auto& name : names) {
        if (IsAccelerometer(root + "/" + name))
            accelerometers.push_back(root + "/" + name);
    }
    if (accelerometers.empty()) {
        error = FillIn(Tr("Sensor",
                           "no accelerometer under %1: no iio:device* there has in_accel_x_raw, in_accel_y_raw, "
                           "in_accel_z_raw and in_accel_scale"),
            { root });
        return std::nullopt;
    }
    // Only the chosen device is opened; when that fails, the others are not tried.
    return Open(Choose(accelerometers), error);
}

std::optional<Accelerometer> Accelerometer::Open(const std::string& folder, std::string& error)
{
    Axes axes {};
    for (int axis = 0; axis < 3; ++axis) {
        const auto scale = ReadScale(ScaleFile(folder, axis), error);
        // The offset is read only once the scale is known, so the single test below covers both,
        // and `scale` surely holds a value after it.
        const auto offset = scale ? ReadOffset(folder, axis, error) : std::nullopt;
        if (!offset)
            return std::nullopt;
        axes.scales[static_cast<size_t>(axis)] = *scale;
        axes.offsets[static_cast<size_t>(axis)] = *offset;
    }
    const auto mount = ReadMountMatrix(folder, error);
    if (!mount)
        return std::nullopt;
    return Accelerometer(folder, ReadWord(folder + "/name") + "|" + ReadWord(folder + "/label"), axes, *mount);
}

std::optional<AxisVector> Accelerometer::Read(ReadFailure& failure) const
{
    double values[3] {};
    for (int axis = 0; axis < 3; ++axis) {
        const std::string path = RawFile(m_folder, axis);
        int errorNumber = 0;
        const auto text = ReadAttributeFile(path, failure.message, &errorNumber);
        // ReadAttributeFile resets the number to 0, so `busy` is true only when this very read
        // failed with EBUSY, and false when the text is merely not a number.
        failure.busy = errorNumber == EBUSY;
        if (!text)
            return std::nullopt;
        const auto raw = ParseWholeNumber(*text);
        if (!raw) {
            failure.message = path + ": " + Quoted(*text) + " is not a whole number";
            return std::nullopt;
        }
        const auto at = static_cast<size_t>(axis);
        // The offset is in raw units and so goes in before the scale: raw 100, offset -4 and scale
        // 0.01 give 0.96.
        values[axis] = (static_cast<double>(*raw) + m_axes.offsets[at]) * m_axes.scales[at];
    }
    return m_mount.Apply({ values[0], values[1], values[2] });
}
