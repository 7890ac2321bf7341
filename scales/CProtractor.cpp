/*
 * Draws a protractor whose centre sits on the left edge of the view, `radius` rows down, and tells
 * the angle of the last tap. Draw lays down the disc with its base line, then the marks, then a
 * ray from the centre to the tap with its reading. Nothing is kept between paints: the caller
 * passes the radius and the tap each time. Reading is worked out from those two alone, so it needs
 * no device context.
 */
#include "scales/CProtractor.h"

#include "platform/core/Angles.h"
#include "platform/core/Truncate.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CObjectSelection.h"
#include "scales/LabelOnScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

// Marks 0 to 89, two degrees apart, run from straight up to 88 degrees below the base line.
constexpr int kMarkCount = 90;
constexpr int kLongMarkEvery = 10;
constexpr int kDegreesPerMark = 2;
constexpr int kBaseLineMark = 45;
constexpr int kShortMarkLength = 25;
constexpr int kLongMarkLength = 40;
// Two degrees in radians, with pi taken as 3.1415926535.
constexpr double kRadiansPerMark = 0.03490658503888889;
constexpr double kRightAngle = 90.0;
constexpr double kUpperLabelRise = 12.0;
constexpr int kMarkLabelSize = 50;
constexpr int kReadingWidth = 90;
constexpr int kReadingBelowTop = 5;
constexpr int kReadingAboveTop = -20;
constexpr int kReadingBottom = 30;

struct Direction {
    double cosine;
    double sine;
};

// A point at distance `r` from the centre (0, Rd) along `direction`, in the order of
// operations that places the inner ends of the marks.
CPoint InnerEnd(double r, double Rd, Direction direction)
{
    // By algebra the row is Rd - r * sine, as in RimPoint, but a shorter form may round
    // differently and let Trunc pick another pixel.
    return { Trunc(r * direction.cosine), Trunc(((r - r * direction.sine) + Rd) - r) };
}

CPoint RimPoint(double Rd, Direction direction)
{
    return { Trunc(Rd * direction.cosine), Trunc(Rd - Rd * direction.sine) };
}

void DrawMarkLabel(CDC& dc, int degrees, int angle, double Rd, Direction direction, std::optional<int> screenWidth)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d\"", degrees);
    const double rimRow = Rd - Rd * direction.sine;
    int left = Trunc(Rd * direction.cosine);
    // Without a screen width the label stays at the rim, even where it runs past the side.
    if (screenWidth)
        left = LabelLeftOnScreen(left, dc.GetTextWidth(text), *screenWidth);
    // Labels above the base line are lifted 12 rows from their rim point; the others hang from it.
    const int top = angle > 0 ? Trunc(rimRow - kUpperLabelRise) : Trunc(rimRow);
    CRect rect { left, top, left + kMarkLabelSize, top + kMarkLabelSize };
    dc.DrawText(text, &rect, DT_SINGLELINE);
}

// R - P.y as the device's 32-bit subtraction gives it, wrapped around on overflow: done
// unsigned, where wrapping is defined, and taken back modulo 2^32.
std::int32_t RiseToTap(int radius, CPoint tap)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(radius) - static_cast<std::uint32_t>(tap.y));
}

}

void CProtractor::Draw(CDC& dc, int screenWidth, int radius, CPoint lastTap, bool largePrint)
{
    DrawDisc(dc, screenWidth, radius);
    // Only the larger print passes the width on, which makes DrawMarkLabel keep its labels on the
    // screen.
    DrawMarks(dc, radius, largePrint ? std::optional<int>(screenWidth) : std::nullopt);
    DrawRay(dc, radius, lastTap, largePrint);
}

std::string CProtractor::Reading(int radius, CPoint tap)
{
    const double dy = static_cast<double>(RiseToTap(radius, tap));
    const double dx = static_cast<double>(tap.x);
    // A tap 60 right of the centre and 60 above it gives 45 and 45; one 60 below gives 135 and
    // -45. With tap.x at 0 the quotient is infinite and the elevation 90 or -90.
    double elevation = std::atan(dy / dx) * kDegreesPerRadian;
    // A tap on the centre itself divides 0 by 0; it reads as lying on the base line, 90 and 0.
    if (std::isnan(elevation))
        elevation = 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f\",%.2f\")", kRightAngle - elevation, elevation);
    return text;
}

void CProtractor::DrawDisc(CDC& dc, int screenWidth, int radius)
{
    // The box is centred on column 0, so only the right half of the disc falls at columns from 0
    // up.
    dc.Ellipse(-radius, 0, radius, 2 * radius);
    dc.MoveTo(0, radius);
    dc.LineTo(screenWidth, radius);
}

void CProtractor::DrawMarks(CDC& dc, int radius, std::optional<int> keepLabelsWithin)
{
    const double Rd = radius;
    const double R25 = radius - kShortMarkLength;
    const double R40 = radius - kLongMarkLength;
    for (int n = 0; n < kMarkCount; ++n) {
        // The angle counts in marks up from the base line, while labels count degrees from the
        // top: n = 10 gives 35, an elevation of 70 degrees, labelled 20.
        const int angle = kBaseLineMark - n;
        const double theta = static_cast<double>(angle) * kRadiansPerMark;
        const Direction direction { std::cos(theta), std::sin(theta) };
        if (n % kLongMarkEvery == 0) {
            dc.MoveTo(InnerEnd(R40, Rd, direction));
            if (n != 0)
                DrawMarkLabel(dc, kDegreesPerMark * n, angle, Rd, direction, keepLabelsWithin);
        } else
            dc.MoveTo(InnerEnd(R25, Rd, direction));
        // Mark 0 points straight up along column 0 and gets neither line nor label.
        if (n != 0)
            dc.LineTo(RimPoint(Rd, direction));
    }
}

void CProtractor::DrawRay(CDC& dc, int radius, CPoint tap, bool wholeReading)
{
    CPen rayPen(PS_DASH, 1, dc.Colours().red);
    {
        CObjectSelection selection(dc);
        selection.Select(rayPen);
        dc.MoveTo(0, radius);
        dc.LineTo(tap);
        DrawReading(dc, radius, tap, wholeReading);
    }
    rayPen.DeleteObject();
}

void CProtractor::DrawReading(CDC& dc, int radius, CPoint tap, bool wholeReading)
{
    const std::string text = Reading(radius, tap);
    // The reading goes on the other side of the base line from the tap, clear of the ray. With
    // radius 160 it starts at row 165 for a tap above, and at 140 for one below or on the line.
    const bool tapAboveBaseLine = RiseToTap(radius, tap) > 0;
    const int top = radius + (tapAboveBaseLine ? kReadingBelowTop : kReadingAboveTop);
    const int width = wholeReading ? std::max(kReadingWidth, dc.GetTextWidth(text)) : kReadingWidth;
    CRect rect { 0, top, width, radius + kReadingBottom };
    dc.DrawText(text, &rect, DT_SINGLELINE);
}
