/*
 * Draws both scales one whole unit at a time. The rows of a unit's centimetre and inch marks are
 * worked out first, its long marks and labels are drawn from them, and its sub-marks are then
 * added as offsets from the same two rows. Rows stay fractional until a line or label is drawn, so
 * cutting to whole pixels does not add up along a scale. One calibration serves all units of a
 * call.
 */
#include "scales/CStraightRuler.h"

#include "platform/core/Translate.h"
#include "platform/core/Truncate.h"
#include "platform/gdi/CDC.h"
#include "scales/ScreenCalibration.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr int kUnitCount = 15;
constexpr int kSubMarksPerUnit = 9;
constexpr int kHalfUnitSubMark = 5;
constexpr int kLongMarkLength = 45;
constexpr int kHalfMarkLength = 35;
constexpr int kShortMarkLength = 25;
constexpr double kZeroRow = 10.0;
constexpr float kZeroRowSingle = 10.0f;
// Equal to the zero row, so the label of unit 0 starts at row 0 and not above the view.
constexpr float kLabelRise = 10.0f;
constexpr float kLabelDrop = 25.0f;
constexpr int kCentimetreLabelLeft = 55;
constexpr int kCentimetreLabelRight = 200;
constexpr int kInchLabelWidth = 40;
constexpr int kLabelGap = 2;

void DrawHorizontalMark(CDC& dc, int left, int right, float row)
{
    dc.MoveTo(left, Trunc(row));
    dc.LineTo(right, Trunc(row));
}

// With `grow`, a label wider than its place (a larger print) grows leftwards, clear of the
// marks on its right.
void DrawLabel(CDC& dc, const char* format, int unit, int left, int right, float row, bool grow)
{
    char text[32];
    std::snprintf(text, sizeof text, Tr("Ruler", format).c_str(), unit);
    const int width = dc.GetTextWidth(text);
    // An inch label 50 pixels wide in its 40-pixel place starts 52 pixels left of its mark.
    if (grow && width > right - left)
        left = right - width - kLabelGap;
    CRect rect { left, Trunc(row - kLabelRise), right, Trunc(row + kLabelDrop) };
    dc.DrawText(text, &rect, DT_SINGLELINE);
}

}

// The exact, unrounded rows of one whole unit's marks.
struct CStraightRuler::Unit {
    float Ycm;
    float Yin;
};

void CStraightRuler::Draw(CDC& dc, int screenWidth, int screenHeight, double diagonalInches, bool growLabels)
{
    const ScreenCalibration calibration(screenWidth, screenHeight, diagonalInches);
    for (int unit = 0; unit < kUnitCount; ++unit) {
        const Unit position = UnitPosition(calibration, screenHeight, unit);
        DrawUnit(dc, position, screenWidth, unit, growLabels);
        DrawSubMarks(dc, calibration, position, screenWidth, screenHeight);
    }
}

CStraightRuler::Unit CStraightRuler::UnitPosition(const ScreenCalibration& calibration, int screenHeight, int unit)
{
    // In 64 bits, so the product cannot overflow. With 1000 pixels over 10 inches, unit 2 gives
    // 2000 / 25.4 + 10 = 88.74 for centimetres and 2000 * 0.1 + 10 = 210 for inches. The first is
    // worked out in double, the second in single precision.
    const std::int64_t t = static_cast<std::int64_t>(unit) * screenHeight;
    const float Ycm = static_cast<float>(static_cast<double>(t) / calibration.heightCentimetres + kZeroRow);
    const float Yin = static_cast<float>(t) * calibration.reciprocalHeightInches + kZeroRowSingle;
    return { Ycm, Yin };
}

void CStraightRuler::DrawUnit(CDC& dc, const Unit& position, int screenWidth, int unit, bool growLabels)
{
    const int inchMarkLeft = screenWidth - kLongMarkLength;
    DrawHorizontalMark(dc, 0, kLongMarkLength, position.Ycm);
    DrawHorizontalMark(dc, inchMarkLeft, screenWidth, position.Yin);
    DrawLabel(
        dc, TR_NOOP("Ruler", "%d cm"), unit, kCentimetreLabelLeft, kCentimetreLabelRight, position.Ycm, growLabels);
    DrawLabel(
        dc, TR_NOOP("Ruler", "%d inch"), unit, inchMarkLeft - kInchLabelWidth, inchMarkLeft, position.Yin, growLabels);
}

void CStraightRuler::DrawSubMarks(
    CDC& dc, const ScreenCalibration& calibration, const Unit& position, int screenWidth, int screenHeight)
{
    // Stops at nine because a tenth sub-mark would fall on the next unit's long mark. With 1000
    // pixels over 10 inches, j = 5 lies 5000 / 254 = 19.69 rows below the centimetre mark and 5000
    // / 100 = 50 below the inch mark.
    for (int j = 1; j <= kSubMarksPerUnit; ++j) {
        const std::int64_t u = static_cast<std::int64_t>(j) * screenHeight;
        const float Ymm = static_cast<float>(
            static_cast<double>(u) / calibration.heightMillimetres + static_cast<double>(position.Ycm));
        const float Yt = static_cast<float>(u) / calibration.heightTenthInches + position.Yin;
        const int length = j == kHalfUnitSubMark ? kHalfMarkLength : kShortMarkLength;
        DrawHorizontalMark(dc, 0, length, Ymm);
        DrawHorizontalMark(dc, screenWidth - length, screenWidth, Yt);
    }
}
