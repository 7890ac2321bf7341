/*
 * Reads a mount matrix from its text and applies it to readings. Parse cuts the text into rows and
 * numbers, then refuses a matrix that would lose an axis. As the constructor is private, a matrix
 * comes from Parse or Identity, so Apply needs no checks and cannot fail.
 */
#include "platform/sensor/MountMatrix.h"

#include "platform/core/Translate.h"
#include "platform/sensor/SysfsText.h"

#include <cmath>
#include <vector>

namespace {

// A rotation has determinant ±1; anything this close to zero loses an axis.
constexpr double kSmallestDeterminant = 1e-3;

// Empty parts are kept, so a trailing ";" makes a fourth row and "1,,0" has an empty middle
// number; both are refused later. The parts point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

double Determinant(const MountMatrix::Rows& m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
        + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

bool ParseRows(std::string_view text, MountMatrix::Rows& rows)
{
    const auto lines = Split(text, ';');
    if (lines.size() != 3)
        return false;
    for (size_t row = 0; row < 3; ++row) {
        const auto values = Split(lines[row], ',');
        if (values.size() != 3)
            return false;
        for (size_t column = 0; column < 3; ++column) {
            const auto value = ParseDecimal(values[column]);
            if (!value)
                return false;
            rows[row][column] = *value;
        }
    }
    return true;
}

}

MountMatrix MountMatrix::Identity() { return MountMatrix(Rows { { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } } }); }

std::optional<MountMatrix> MountMatrix::Parse(std::string_view text, std::string& error)
{
    Rows rows {};
    if (!ParseRows(text, rows)) {
        error = Tr("Sensor", "is not three rows of three numbers, like '1, 0, 0; 0, 1, 0; 0, 0, 1'");
        return std::nullopt;
    }
    // Written as a negated >= so that a NaN, which huge entries can produce by overflow, is
    // refused too.
    if (!(std::abs(Determinant(rows)) >= kSmallestDeterminant)) {
        error = Tr("Sensor", "flattens the reading: its determinant is zero");
        return std::nullopt;
    }
    return MountMatrix(rows);
}

// A row of 0, -1, 0 turns the reading (1, 2, 3) into -2 on its axis.
AxisVector MountMatrix::Apply(const AxisVector& sensor) const
{
    const auto row
        = [&sensor](const std::array<double, 3>& r) { return r[0] * sensor.x + r[1] * sensor.y + r[2] * sensor.z; };
    return { row(m_rows[0]), row(m_rows[1]), row(m_rows[2]) };
}
