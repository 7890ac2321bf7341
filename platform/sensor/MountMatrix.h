#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A reading of the three accelerometer axes, in metres per second squared.
struct AxisVector {
    double x { 0 };
    double y { 0 };
    double z { 0 };
};

// The IIO mount matrix: the rotation from the sensor's axes to the device's, where the
// device's y points to the top of the screen.
class MountMatrix {
public:
    using Rows = std::array<std::array<double, 3>, 3>;

    static MountMatrix Identity();
    // The kernel's text "a, b, c; d, e, f; g, h, i": one row a device axis. A text that is no
    // such matrix, or one that flattens the reading (determinant near zero), gives nullopt and
    // `error`.
    static std::optional<MountMatrix> Parse(std::string_view text, std::string& error);

    // As iio-sensor-proxy applies it: each device axis is its row times the sensor's (x, y, z).
    AxisVector Apply(const AxisVector& sensor) const;

private:
    explicit MountMatrix(const Rows& rows)
        : m_rows(rows)
    {
    }

    Rows m_rows;
};
