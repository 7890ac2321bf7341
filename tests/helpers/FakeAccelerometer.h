#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

// A fake accelerometer in the kernel's layout, iio:device0 under `root`: the phone's long side
// `degrees` above the horizontal with the screen upright, the reading pointing up.
class FakeAccelerometer {
public:
    static constexpr double kGravity = 9.80665;
    static constexpr double kScale = 0.001;

    explicit FakeAccelerometer(const std::filesystem::path& root)
        : m_device(root / "iio:device0")
    {
        std::filesystem::create_directories(m_device);
        Write("in_accel_scale", "0.001\n");
    }

    void Tilt(double degrees) const
    {
        const double radians = degrees * std::numbers::pi / 180.0;
        Raw("y", kGravity * std::sin(radians));
        Raw("z", kGravity * std::cos(radians));
        Raw("x", 0.0);
    }

    // The reading pointing `up` (of any length) in the device's frame, as gravity gives it.
    void Up(double x, double y, double z) const
    {
        const double length = std::sqrt(x * x + y * y + z * z);
        Raw("x", kGravity * x / length);
        Raw("y", kGravity * y / length);
        Raw("z", kGravity * z / length);
    }

    // Lying flat, the screen's x and y axes `xDegrees` and `yDegrees` above the horizontal.
    void Lie(double xDegrees, double yDegrees) const
    {
        const double x = std::sin(xDegrees * std::numbers::pi / 180.0);
        const double y = std::sin(yDegrees * std::numbers::pi / 180.0);
        Up(x, y, std::sqrt(1 - x * x - y * y));
    }

    void Write(const std::string& name, const std::string& text) const { std::ofstream(m_device / name) << text; }

    const std::filesystem::path& Device() const { return m_device; }

private:
    void Raw(const char* axis, double value) const
    {
        Write(std::string("in_accel_") + axis + "_raw", std::to_string(std::lround(value / kScale)));
    }

    std::filesystem::path m_device;
};
