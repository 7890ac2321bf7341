/*
 * Draws a centimetre and an inch scale on opposite sides of one line that runs down the screen's
 * diagonal. Draw gathers the calibration, the zero point and two pens into a Geometry, then for
 * each unit asks UnitPosition for the exact points and hands them to DrawUnit and DrawSubMarks.
 * Points stay in floating point until the moment they are drawn, so rounding does not add up along
 * the ruler. Both drawing steps share the device context and select their own pen first, because
 * each finds the other's pen still selected.
 */
#include "scales/CDiagonalRuler.h"

#include "platform/core/Saturate.h"
#include "platform/core/Translate.h"
#include "platform/core/Truncate.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CObjectSelection.h"
#include "scales/LabelOnScreen.h"
#include "scales/ScreenCalibration.h"

#include <cstdint>
#include <cstdio>

namespace {

// Units run from 0 to 14, and the last one gets its sub-marks too, so the scales reach 14.9.
constexpr int kUnitCount = 15;
// Nine marks divide a unit into ten parts; the tenth would fall on the next whole unit.
constexpr int kSubMarksPerUnit = 9;
constexpr int kHalfUnitSubMark = 5;
// The scales' zero lies this many pixels down the diagonal from the top-left corner, not in the
// corner itself.
constexpr float kZeroDistance = 10.0f;
constexpr float kLongMarkLength = 45.0f;
constexpr float kHalfMarkLength = 35.0f;
constexpr float kShortMarkLength = 25.0f;
constexpr int kCentimetreLabelWidth = 50;
constexpr int kCentimetreLabelHalfHeight = 10;
constexpr int kInchLabelWidth = 35;
constexpr int kInchLabelHeight = 20;
constexpr int kLabelGap = 2;

// Label corners are offsets from a mark's end, which is clamped to the 32-bit range
// when the calibration degenerates; the offset saturates rather than overflow.
int Offset(int pixel, int delta) { return SaturatingAdd(pixel, delta); }

void DrawSegment(CDC& dc, CPoint from, CPoint to)
{
    dc.MoveTo(from);
    dc.LineTo(to);
}

// With `grow` (a larger print), a label wider than its place grows away from its mark: a
// centimetre label to the right, an inch label to the left; and it keeps on the screen.
void DrawLabel(CDC& dc, const char* format, int unit, CRect rect, bool grow, bool growLeft, int screenWidth)
{
    // The text comes from a translation, so its length is not fixed here; snprintf cuts it at 31
    // characters.
    char text[32];
    std::snprintf(text, sizeof text, Tr("Ruler", format).c_str(), unit);
    const int width = dc.GetTextWidth(text) + kLabelGap;
    // An inch label 60 wide in a place from 65 to 100 keeps its right side at 100 and starts at 40
    // instead.
    if (grow && width > rect.Width()) {
        if (growLeft)
            rect.left = Offset(rect.right, -width);
        else
            rect.right = Offset(rect.left, width);
    }
    if (grow) {
        const int left = LabelLeftOnScreen(rect.left, width, screenWidth);
        // Both sides move by the same distance, so the label keeps its width. The right side is
        // worked out from the old rect.left, before the assignment replaces it.
        rect = { left, rect.top, Offset(rect.right, left - rect.left), rect.bottom };
    }
    dc.DrawText(text, &rect, DT_SINGLELINE);
}

}

// The calibration with the diagonal's zero and the extents of a whole-unit mark, and
// the two pens the ruler draws with.
struct CDiagonalRuler::Geometry {
    ScreenCalibration calibration;
    int screenWidth;
    // Sx and Sy are the pixel position of the scales' zero, which is added to every unit's point.
    float Sx;
    float Sy;
    // C45 and S45 are a long mark's length split along the screen's axes. As marks stand at right
    // angles to the diagonal, S45 is applied to x and C45 to y.
    float C45;
    float S45;
    // The pens are borrowed from Draw's local variables, so a Geometry must not outlive that call.
    CPen* orangePen;
    CPen* bluePen;
};

// The exact, unrounded points of one whole unit on the diagonal.
struct CDiagonalRuler::Unit {
    float Xcm;
    float Ycm;
    float Xin;
    float Yin;
};

void CDiagonalRuler::Draw(CDC& dc, int screenWidth, int screenHeight, double diagonalInches, bool growLabels)
{
    // The pens are declared outside the inner block so that the selection made inside it ends
    // before they are deleted.
    CPen orangePen(PS_SOLID, 1, dc.Colours().centimetreMarks);
    CPen bluePen(PS_SOLID, 1, dc.Colours().inchMarks);
    {
        const ScreenCalibration calibration(screenWidth, screenHeight, diagonalInches);
        const float S = calibration.heightPerDiagonal;
        const float C = calibration.widthPerDiagonal;
        const Geometry geometry { calibration, screenWidth, C * kZeroDistance, S * kZeroDistance, C * kLongMarkLength,
            S * kLongMarkLength, &orangePen, &bluePen };
        CObjectSelection selection(dc);
        selection.Select(orangePen);
        DrawDiagonal(dc, geometry, screenWidth, screenHeight);
        for (int unit = 0; unit < kUnitCount; ++unit) {
            const Unit position = UnitPosition(geometry, screenHeight, unit);
            DrawUnit(dc, geometry, position, unit, growLabels);
            DrawSubMarks(dc, geometry, position, screenHeight);
        }
    }
    orangePen.DeleteObject();
    bluePen.DeleteObject();
}

void CDiagonalRuler::DrawDiagonal(CDC& dc, const Geometry& geometry, int screenWidth, int screenHeight)
{
    DrawSegment(dc, { Trunc(geometry.Sx), Trunc(geometry.Sy) }, { screenWidth, screenHeight });
}

CDiagonalRuler::Unit CDiagonalRuler::UnitPosition(const Geometry& geometry, int screenHeight, int unit)
{
    const ScreenCalibration& cal = geometry.calibration;
    // The product is formed in 64 bits, so a large screenHeight cannot overflow it before the
    // conversion to float.
    const float T = static_cast<float>(static_cast<std::int64_t>(unit) * screenHeight);
    const float Ts = T * cal.heightPerDiagonal;
    const float Tc = T * cal.widthPerDiagonal;
    return {
        static_cast<float>(static_cast<double>(Tc) / cal.heightCentimetres + static_cast<double>(geometry.Sx)),
        static_cast<float>(static_cast<double>(Ts) / cal.heightCentimetres + static_cast<double>(geometry.Sy)),
        Tc * cal.reciprocalHeightInches + geometry.Sx,
        Ts * cal.reciprocalHeightInches + geometry.Sy,
    };
}

void CDiagonalRuler::DrawUnit(CDC& dc, const Geometry& geometry, const Unit& position, int unit, bool growLabels)
{
    dc.SelectObject(geometry.orangePen);
    // The centimetre mark goes right and up, the inch mark left and down. With S45 = 36 and C45 =
    // 27, a unit at (78, 104) has its centimetre mark end at (114, 77).
    const int Ex = Trunc(geometry.S45 + position.Xcm);
    const int Ey = Trunc(position.Ycm - geometry.C45);
    const int Fx = Trunc(position.Xin - geometry.S45);
    const int Fy = Trunc(geometry.C45 + position.Yin);
    DrawSegment(dc, { Trunc(position.Xcm), Trunc(position.Ycm) }, { Ex, Ey });
    DrawSegment(dc, { Trunc(position.Xin), Trunc(position.Yin) }, { Fx, Fy });
    // The label's box starts at the mark's end and reaches 10 rows above and below it.
    DrawLabel(dc, TR_NOOP("Ruler", "%d cm"), unit,
        { Ex, Offset(Ey, -kCentimetreLabelHalfHeight), Offset(Ex, kCentimetreLabelWidth),
            Offset(Ey, kCentimetreLabelHalfHeight) },
        growLabels, false, geometry.screenWidth);
    // This box ends at the mark's end and hangs down from it, which is why a wider label grows to
    // the left.
    DrawLabel(dc, TR_NOOP("Ruler", "inch %d"), unit,
        { Offset(Fx, -kInchLabelWidth), Fy, Fx, Offset(Fy, kInchLabelHeight) }, growLabels, true, geometry.screenWidth);
}

// Sub-marks are measured from the unit's unrounded points, not from the zero. With
// heightMillimetres at 80, a screenHeight of 320 and a width share of 0.6, j = 5 gives Uc = 960
// and a step of 12 pixels in x, half of the 24 between whole centimetres.
void CDiagonalRuler::DrawSubMarks(CDC& dc, const Geometry& geometry, const Unit& position, int screenHeight)
{
    const ScreenCalibration& cal = geometry.calibration;
    dc.SelectObject(geometry.bluePen);
    for (int j = 1; j <= kSubMarksPerUnit; ++j) {
        const float U = static_cast<float>(static_cast<std::int64_t>(j) * screenHeight);
        const float Us = U * cal.heightPerDiagonal;
        const float Uc = U * cal.widthPerDiagonal;
        const float Xmm
            = static_cast<float>(static_cast<double>(Uc) / cal.heightMillimetres + static_cast<double>(position.Xcm));
        const float Ymm
            = static_cast<float>(static_cast<double>(Us) / cal.heightMillimetres + static_cast<double>(position.Ycm));
        const float Xt = Uc / cal.heightTenthInches + position.Xin;
        const float Yt = Us / cal.heightTenthInches + position.Yin;
        // The fifth mark, halfway through the unit, is longer than its neighbours but shorter than
        // a whole unit's.
        const float L = j == kHalfUnitSubMark ? kHalfMarkLength : kShortMarkLength;
        const float CL = cal.widthPerDiagonal * L;
        const float SL = cal.heightPerDiagonal * L;
        DrawSegment(dc, { Trunc(Xmm), Trunc(Ymm) }, { Trunc(SL + Xmm), Trunc(Ymm - CL) });
        DrawSegment(dc, { Trunc(Xt - SL), Trunc(CL + Yt) }, { Trunc(Xt), Trunc(Yt) });
    }
}
