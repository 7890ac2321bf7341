/*
 * Builds a small copy of the kernel's sensor folder in a temporary directory, points the scan at
 * it and checks which device is found, which angle is read and how failures are worded. Most tests
 * are tables whose rows carry a function that changes the tree: run before Find for what the scan
 * must notice, after it for what the next read must notice. The scan root and the injected read
 * fault are settings shared by the whole process, so small objects set them on construction and
 * put them back on destruction. The last tests poll the tilt sensor with a clock advanced by hand
 * and check the identity of a device.
 */
#include "platform/sensor/Accelerometer.h"
#include "platform/sensor/SensorReads.h"
#include "platform/sensor/TiltSensor.h"
#include "tests/TempDirectory.h"
#include "tests/helpers/RunPaths.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

// A fake /sys/bus/iio/devices: a magnetometer first, then a PinePhone's accelerometer whose
// raw values read 30 degrees up, in steps of 1/100000 g.
class FakeIioTree {
public:
    FakeIioTree()
    {
        // The magnetometer has the lower number, so a scan that simply took the first folder would
        // pick the wrong device.
        Write("iio:device0/in_magn_x_raw", "12\n");
        Write("iio:device0/in_magn_scale", "0.001\n");
        // 9.80665 / 100000: a raw value of 100000 is one g in metres per second squared.
        Write("iio:device1/in_accel_scale", "0.0000980665\n");
        Write("iio:device1/in_accel_mount_matrix", "0, 1, 0; -1, 0, 0; 0, 0, -1\n");
        // The matrix turns (-50000, 0, -86603) into (0, 50000, 86603): row one picks y, row two
        // negates x and row three negates z. The angle is then atan(50000 / 86603) = 30 degrees.
        SetRaw(-50000, 0, -86603);
        // One setting for the whole process, so two trees alive at once would compete for it.
        SetIioRoot(Root());
    }
    ~FakeIioTree() { SetIioRoot(Accelerometer::kDefaultScanRoot); }

    std::string Root() const { return m_directory.Path().string(); }
    std::string Device() const { return Root() + "/iio:device1"; }

    // Missing folders are made on the way, so writing a file under a new device name adds that
    // device. An existing file is replaced.
    void Write(const std::string& name, const std::string& text) const
    {
        const fs::path path = m_directory.Path() / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Values as the driver would show them, before offset, scale and matrix are applied.
    void SetRaw(long long x, long long y, long long z) const
    {
        Write("iio:device1/in_accel_x_raw", std::to_string(x) + "\n");
        Write("iio:device1/in_accel_y_raw", std::to_string(y) + "\n");
        Write("iio:device1/in_accel_z_raw", std::to_string(z) + "\n");
    }

    // Takes a file or a whole folder, and a name that does not exist is no error.
    void Remove(const std::string& name) const { fs::remove_all(m_directory.Path() / name); }

private:
    TempDirectory m_directory;
};

// Gives 1000 when there is no reading or no direction. That is far from any real angle, so the
// caller's comparison fails instead of the test using an empty result.
double ElevationOf(const Accelerometer& device)
{
    ReadFailure failure;
    const auto reading = device.Read(failure);
    EXPECT_TRUE(reading) << failure.message;
    return reading ? ElevationDegrees(*reading).value_or(1000) : 1000;
}

struct TreeRow {
    // Also the test's name, for which GoogleTest accepts letters, digits and underscores but no
    // spaces.
    std::string name;
    std::function<void(const FakeIioTree&)> change;
    double degrees;
};

void PrintTo(const TreeRow& row, std::ostream* stream) { *stream << row.name; }

class AccelerometerTest : public testing::TestWithParam<TreeRow> { };

TEST_P(AccelerometerTest, FindsTheAccelerometerAndRotatesItsReading)
{
    FakeIioTree tree;
    // Must run before Find, which already looks at the scale, the offsets and the matrix.
    GetParam().change(tree);
    std::string error;
    const auto device = Accelerometer::Find(error);
    ASSERT_TRUE(device) << error;
    EXPECT_EQ(device->Folder(), tree.Device());
    EXPECT_NEAR(ElevationOf(*device), GetParam().degrees, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Trees, AccelerometerTest,
    testing::Values(TreeRow { "PinePhone", [](const FakeIioTree&) {}, 30 },
        TreeRow { "WithoutAMatrixTheAxesAreTheDevicesOwn",
            [](const FakeIioTree& tree) {
                tree.Remove("iio:device1/in_accel_mount_matrix");
                // These are the values the matrix would have produced, so the angle stays at 30
                // without it.
                tree.SetRaw(0, 50000, 86603);
            },
            30 },
        TreeRow { "TheOlderMatrixNameCounts",
            [](const FakeIioTree& tree) {
                tree.Remove("iio:device1/in_accel_mount_matrix");
                tree.Write("iio:device1/mount_matrix", "0, 1, 0; -1, 0, 0; 0, 0, -1\n");
            },
            30 },
        // With the shared scale for y too, the reading would be 26.57 degrees.
        TreeRow { "AnAxisOwnScaleComesBeforeTheShared",
            [](const FakeIioTree& tree) {
                tree.Remove("iio:device1/in_accel_mount_matrix");
                tree.Write("iio:device1/in_accel_scale", "0.0001\n");
                tree.Write("iio:device1/in_accel_y_scale", "0.0002\n");
                // y is 1000 * 0.0002 = 0.2 and z is 2000 * 0.0001 = 0.2; equal parts make 45
                // degrees.
                tree.SetRaw(0, 1000, 2000);
            },
            45 },
        // (raw + offset) x scale: the shared offset lifts every axis.
        TreeRow { "TheSharedOffsetIsAddedBeforeTheScale",
            [](const FakeIioTree& tree) {
                tree.Remove("iio:device1/in_accel_mount_matrix");
                tree.Write("iio:device1/in_accel_offset", "-500\n");
                // With -500 added the axes become 0, 1000 and 1000, again equal parts of y and z.
                tree.SetRaw(500, 1500, 1500);
            },
            45 },
        // With the shared offset for y too, the reading would be level.
        TreeRow { "AnAxisOwnOffsetComesBeforeTheShared",
            [](const FakeIioTree& tree) {
                tree.Remove("iio:device1/in_accel_mount_matrix");
                tree.Write("iio:device1/in_accel_offset", "0\n");
                tree.Write("iio:device1/in_accel_y_offset", "1000\n");
                // y is (0 + 1000) and z is (1000 + 0), so the level raw value of y still gives 45
                // degrees.
                tree.SetRaw(0, 0, 1000);
            },
            45 }),
    [](const testing::TestParamInfo<TreeRow>& info) { return info.param.name; });

// Used by two suites: one applies the damage before Find, the other to a device already found.
struct FaultRow {
    std::string name;
    std::function<void(const FakeIioTree&)> damage;
    // The message, with {root} and {device} standing for the tree's folders.
    std::string message;
};

void PrintTo(const FaultRow& row, std::ostream* stream) { *stream << row.name; }

std::string Expand(std::string text, const FakeIioTree& tree)
{
    for (const auto& [name, value] :
        { std::pair { std::string("{device}"), tree.Device() }, std::pair { std::string("{root}"), tree.Root() } }) {
        // The search begins again from the start after each replacement. It ends because the
        // folder paths put in do not contain the placeholder themselves.
        for (size_t at; (at = text.find(name)) != std::string::npos;)
            text.replace(at, name.size(), value);
    }
    return text;
}

class AccelerometerFaultTest : public testing::TestWithParam<FaultRow> { };

// A device the scan cannot use says which file it looked at and why, and nothing crashes.
TEST_P(AccelerometerFaultTest, FindSaysWhatItLookedFor)
{
    FakeIioTree tree;
    // NoRoot changes the scan root instead of a file; the tree's destructor sets it back like any
    // other.
    GetParam().damage(tree);
    std::string error;
    EXPECT_FALSE(Accelerometer::Find(error));
    EXPECT_EQ(error, Expand(GetParam().message, tree));
}

// A device lacking one of the four required files is not an accelerometer at all, so those rows
// expect the general message about the root. Once the four files are there, unusable content is
// blamed on the file that holds it.
INSTANTIATE_TEST_SUITE_P(Faults, AccelerometerFaultTest,
    testing::Values(FaultRow { "NoRoot", [](const FakeIioTree& tree) { SetIioRoot(tree.Root() + "/absent"); },
                        "no accelerometer: cannot list {root}/absent (No such file or directory)" },
        FaultRow { "NoAccelerometer", [](const FakeIioTree& tree) { tree.Remove("iio:device1"); },
            "no accelerometer under {root}: no iio:device* there has in_accel_x_raw, in_accel_y_raw, "
            "in_accel_z_raw and in_accel_scale" },
        FaultRow { "NoScale", [](const FakeIioTree& tree) { tree.Remove("iio:device1/in_accel_scale"); },
            "no accelerometer under {root}: no iio:device* there has in_accel_x_raw, in_accel_y_raw, "
            "in_accel_z_raw and in_accel_scale" },
        FaultRow { "ZeroScale", [](const FakeIioTree& tree) { tree.Write("iio:device1/in_accel_scale", "0.000\n"); },
            "{device}/in_accel_scale: the scale is zero" },
        FaultRow { "TextScale", [](const FakeIioTree& tree) { tree.Write("iio:device1/in_accel_scale", "fast\n"); },
            "{device}/in_accel_scale: 'fast' is not a number" },
        FaultRow { "ScaleIsAFolder",
            [](const FakeIioTree& tree) {
                // The file has to go before a folder can take its name. A folder called
                // in_accel_scale must count as no scale at all.
                tree.Remove("iio:device1/in_accel_scale");
                tree.Write("iio:device1/in_accel_scale/inside", "1\n");
            },
            "no accelerometer under {root}: no iio:device* there has in_accel_x_raw, in_accel_y_raw, "
            "in_accel_z_raw and in_accel_scale" },
        FaultRow { "NonsenseMatrix",
            [](const FakeIioTree& tree) { tree.Write("iio:device1/in_accel_mount_matrix", "upright\n"); },
            "{device}/in_accel_mount_matrix: 'upright' is not three rows of three numbers, like '1, 0, 0; "
            "0, 1, 0; 0, 0, 1'" },
        FaultRow { "TextOffset", [](const FakeIioTree& tree) { tree.Write("iio:device1/in_accel_z_offset", "low\n"); },
            "{device}/in_accel_z_offset: 'low' is not a number" },
        FaultRow { "FlatMatrix",
            [](const FakeIioTree& tree) {
                // Well formed, so it passes as three rows of three numbers, but it would turn any
                // reading into zero and lose the direction.
                tree.Write("iio:device1/in_accel_mount_matrix", "0, 0, 0; 0, 0, 0; 0, 0, 0\n");
            },
            "{device}/in_accel_mount_matrix: '0, 0, 0; 0, 0, 0; 0, 0, 0' flattens the reading: its "
            "determinant is zero" }),
    [](const testing::TestParamInfo<FaultRow>& info) { return info.param.name; });

class AccelerometerReadFaultTest : public testing::TestWithParam<FaultRow> { };

// Faults after the device was found: the next read says so and the program goes on.
TEST_P(AccelerometerReadFaultTest, ReadSaysWhichFileFailed)
{
    FakeIioTree tree;
    std::string error;
    const auto device = Accelerometer::Find(error);
    ASSERT_TRUE(device) << error;
    // Comes after Find has succeeded, so the fault meets a device that is already in use.
    GetParam().damage(tree);
    ReadFailure failure;
    EXPECT_FALSE(device->Read(failure));
    EXPECT_EQ(failure.message, Expand(GetParam().message, tree));
    // Busy is kept for a device that another reader holds; these faults must not be taken for
    // that.
    EXPECT_FALSE(failure.busy);
}

// x is read first, which is why a vanished device is reported through in_accel_x_raw. The overlong
// value has 5000 characters, more than the 4096 bytes of a common memory page that limit a sysfs
// attribute.
INSTANTIATE_TEST_SUITE_P(Faults, AccelerometerReadFaultTest,
    testing::Values(FaultRow { "DeviceVanished", [](const FakeIioTree& tree) { tree.Remove("iio:device1"); },
                        "{device}/in_accel_x_raw: No such file or directory" },
        FaultRow { "TextValue", [](const FakeIioTree& tree) { tree.Write("iio:device1/in_accel_y_raw", "12 g\n"); },
            "{device}/in_accel_y_raw: '12 g' is not a whole number" },
        FaultRow { "EmptyValue", [](const FakeIioTree& tree) { tree.Write("iio:device1/in_accel_z_raw", ""); },
            "{device}/in_accel_z_raw: '' is not a whole number" },
        FaultRow { "OverlongValue",
            [](const FakeIioTree& tree) { tree.Write("iio:device1/in_accel_x_raw", std::string(5000, '1')); },
            "{device}/in_accel_x_raw: longer than an attribute can be" },
        // A FIFO with no writer would hold a blocking read for ever.
        FaultRow { "ValueIsAFifo",
            [](const FakeIioTree& tree) {
                // mkfifo fails on a name that is taken, so the regular file is removed first.
                tree.Remove("iio:device1/in_accel_x_raw");
                ::mkfifo((tree.Device() + "/in_accel_x_raw").c_str(), 0600);
            },
            "{device}/in_accel_x_raw: not a regular file" }),
    [](const testing::TestParamInfo<FaultRow>& info) { return info.param.name; });

struct PlaceRow {
    std::string name;
    // The label and location files of iio:device1 and iio:device2; empty writes none.
    std::array<std::pair<std::string, std::string>, 2> places;
    // The folder's name alone; the test puts the root in front of it.
    std::string chosen;
};

void PrintTo(const PlaceRow& row, std::ostream* stream) { *stream << row.name; }

class AccelerometerPlaceTest : public testing::TestWithParam<PlaceRow> { };

// A convertible's two accelerometers: the sight needs the one that turns with the display.
TEST_P(AccelerometerPlaceTest, TakesTheDisplaysAccelerometer)
{
    FakeIioTree tree;
    // The second device needs all four files, or the scan would pass it over whatever its label
    // says.
    for (const char* file : { "in_accel_x_raw", "in_accel_y_raw", "in_accel_z_raw", "in_accel_scale" })
        tree.Write(std::string("iio:device2/") + file, "1\n");
    for (size_t at = 0; at < 2; ++at) {
        // Entry 0 describes iio:device1 and entry 1 iio:device2.
        const std::string device = "iio:device" + std::to_string(at + 1) + "/";
        const auto& [label, location] = GetParam().places[at];
        if (!label.empty())
            tree.Write(device + "label", label + "\n");
        if (!location.empty())
            tree.Write(device + "location", location + "\n");
    }
    std::string error;
    const auto device = Accelerometer::Find(error);
    ASSERT_TRUE(device) << error;
    EXPECT_EQ(device->Folder(), tree.Root() + "/" + GetParam().chosen);
}

// A display or lid wins over a base in either order, and an unmarked device also wins over a base.
// Between equals the first device is taken, even when both are bases.
INSTANTIATE_TEST_SUITE_P(Convertibles, AccelerometerPlaceTest,
    testing::Values(
        PlaceRow { "DisplayLabelledFirst", { { { "accel-display", "" }, { "accel-base", "" } } }, "iio:device1" },
        PlaceRow { "DisplayLabelledSecond", { { { "accel-base", "" }, { "accel-display", "" } } }, "iio:device2" },
        PlaceRow { "LocatedInTheLid", { { { "", "base" }, { "", "lid" } } }, "iio:device2" },
        PlaceRow { "TheBaseGivesWayToAnUnmarkedOne", { { { "accel-base", "" }, { "", "" } } }, "iio:device2" },
        PlaceRow { "NoneMarkedTakesTheFirst", { { { "", "" }, { "", "" } } }, "iio:device1" },
        PlaceRow { "OnlyBasesTakesTheFirst", { { { "accel-base", "" }, { "", "base" } } }, "iio:device1" }),
    [](const testing::TestParamInfo<PlaceRow>& info) { return info.param.name; });

// Makes every read of a raw value fail with `error` while it lives, as the kernel refuses a
// device whose buffer another reader streams.
class RefusedRawReads {
public:
    explicit RefusedRawReads(int error)
    {
        // The error is captured by value because the function is called long after this
        // constructor has returned. Returning 0 lets a read go ahead, so the scale and matrix
        // files stay readable.
        SetSensorReadFault([error](const std::string& path) { return path.ends_with("_raw") ? error : 0; });
    }
    // An empty function takes the fault away again.
    ~RefusedRawReads() { SetSensorReadFault({}); }
    // A copy's destructor would lift the fault while the first object still counted on it.
    RefusedRawReads(const RefusedRawReads&) = delete;
    RefusedRawReads& operator=(const RefusedRawReads&) = delete;
};

TEST(AccelerometerBusyTest, ABusyDeviceIsToldApartAndReadsAgainOnceFree)
{
    FakeIioTree tree;
    std::string error;
    const auto device = Accelerometer::Find(error);
    ASSERT_TRUE(device) << error;
    // One object serves both failures, so the second read has to clear the busy flag that the
    // first one set.
    ReadFailure failure;
    {
        // The block ends the fault before the next one is set up.
        const RefusedRawReads busy(EBUSY);
        EXPECT_FALSE(device->Read(failure));
        EXPECT_TRUE(failure.busy);
        EXPECT_EQ(failure.message, tree.Device() + "/in_accel_x_raw: Device or resource busy");
    }
    {
        const RefusedRawReads failing(EIO);
        EXPECT_FALSE(device->Read(failure));
        EXPECT_FALSE(failure.busy);
    }
    // The same device object reads again once the fault is gone, without a new Find.
    EXPECT_NEAR(ElevationOf(*device), 30, 1e-3);
}

TEST(TiltSensorTest, SettlesOnTheTreeAngleAndFollowsAChange)
{
    FakeIioTree tree;
    std::string error;
    auto sensor = TiltSensor::Open(error);
    ASSERT_TRUE(sensor) << error;
    ReadFailure failure;
    // Time is passed in, so the test covers many polling intervals without sleeping.
    auto now = TiltSensor::Clock::now();
    const auto poll = [&] {
        now += std::chrono::milliseconds(TiltSensor::kPollMilliseconds);
        const auto reading = sensor->Poll(failure, now);
        EXPECT_TRUE(reading) << failure.message;
        // An impossible angle that is not steady makes the checks below fail instead of using an
        // empty result.
        return reading.value_or(TiltReading { 1000, false });
    };
    for (size_t count = 1; count <= Steadiness::kSamples; ++count) {
        const TiltReading reading = poll();
        // Equal readings are not enough on their own: the sensor may call itself steady only at
        // the sample numbered kSamples.
        EXPECT_EQ(reading.steady, count == Steadiness::kSamples);
        EXPECT_NEAR(reading.degrees, 30, 1e-3);
    }

    // Forty degrees down: the first reading of the swing is no longer steady though the median
    // still shows the old angle, the second shows the new one, and ten more settle it.
    tree.SetRaw(17365, 0, -98481);
    // The matrix gives y = -17365 and z = 98481, which is -10 degrees. One new reading leaves the
    // median at 30 and a second moves it, as a median of three would: 30, 30, -10 gives 30, and
    // 30, -10, -10 gives -10.
    const TiltReading first = poll();
    EXPECT_FALSE(first.steady);
    EXPECT_NEAR(first.degrees, 30, 1e-3);
    EXPECT_NEAR(poll().degrees, -10, 1e-3);
    // Two polls are done already and these are kSamples - 2 more. The steady one after them is
    // number kSamples + 1 since the change, one more than at the start.
    for (size_t count = 2; count < Steadiness::kSamples; ++count)
        EXPECT_FALSE(poll().steady);
    EXPECT_TRUE(poll().steady);
}

TEST(TiltSensorTest, AllZeroReadingHasNoDirection)
{
    FakeIioTree tree;
    // Zero is a valid raw value, so the three files read without error and it is the angle that
    // cannot be formed.
    tree.SetRaw(0, 0, 0);
    std::string error;
    auto sensor = TiltSensor::Open(error);
    ASSERT_TRUE(sensor) << error;
    ReadFailure failure;
    EXPECT_FALSE(sensor->Poll(failure));
    // Names the device's folder and not a file, since no single file is at fault.
    EXPECT_EQ(failure.message, tree.Device() + ": the reading has no direction (every axis reads zero)");
}

TEST(TiltSensorTest, OpenWithoutDeviceSaysWhereItLooked)
{
    FakeIioTree tree;
    // The magnetometer stays, so the scan finds a folder to look into but nothing it can use.
    tree.Remove("iio:device1");
    std::string error;
    EXPECT_FALSE(TiltSensor::Open(error));
    // Checks only that the root is named; the exact wording is covered by the fault table.
    EXPECT_NE(error.find(tree.Root()), std::string::npos) << error;
}

}

namespace {

// The level keeps its zero by this, so it stays the same when the device's number changes.
TEST(AccelerometerIdentityTest, IsTheDriversNameAndLabel)
{
    FakeIioTree tree;
    std::string error;
    // The tree starts without a name or label file. Both parts are then empty and the separator
    // remains, with no error.
    EXPECT_EQ(Accelerometer::Find(error)->Identity(), "|");
    tree.Write("iio:device1/name", "mpu6050\n");
    tree.Write("iio:device1/label", "accel-display\n");
    // A new Find picks up the files written since, and the line breaks at their ends are not part
    // of the identity.
    EXPECT_EQ(Accelerometer::Find(error)->Identity(), "mpu6050|accel-display");
}

}
