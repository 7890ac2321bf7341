#include "measure/CMeasurementScreen.h"

#include "platform/core/KeyCodes.h"
#include "platform/core/Module.h"
#include "platform/gdi/CObjectSelection.h"
#include "platform/sound/Sound.h"
#include "settings/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <type_traits>

namespace {

constexpr CRect kResultRect { 0, 10, 240, 25 };
constexpr CRect kAngleRect { 0, 25, 240, 40 };
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kMarkRadius = 4;
constexpr int kHairlineWidth = 0;

// printf writes a NaN's sign bit ("-nan"); a result that is not a number reads "nan".
template<typename Arg> Arg WithoutNanSign(Arg arg)
{
    if constexpr (std::is_floating_point_v<Arg>)
        return std::isnan(arg) ? std::copysign(arg, Arg(1)) : arg;
    else
        return arg;
}

template<typename... Args> std::string Format(const char* format, Args... args)
{
    const int length = std::snprintf(nullptr, 0, format, WithoutNanSign(args)...);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, WithoutNanSign(args)...);
    return text;
}

std::string UnitName(LengthUnit unit) { return LengthUnits::Name(unit); }

void PlayProgramSound(const char* fileName, UINT flags) { PlaySound(GetProgramDirectory() + fileName, flags); }

void DrawLabel(CDC& dc, const std::string& text, CRect rect, COLORREF color)
{
    dc.SetTextColor(color);
    dc.DrawText(text, &rect, DT_SINGLELINE);
}

// Wide enough that products of two coordinate differences cannot overflow however far the
// points were nudged; positions are clamped back into the 32-bit range.
using WideInt = __int128;

int ClampToInt(WideInt value)
{
    return static_cast<int>(
        std::clamp<WideInt>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void DrawMark(CDC& dc, CPoint point)
{
    dc.Ellipse(ClampToInt(WideInt(point.x) - kMarkRadius), ClampToInt(WideInt(point.y) - kMarkRadius),
        ClampToInt(WideInt(point.x) + kMarkRadius), ClampToInt(WideInt(point.y) + kMarkRadius));
}

// The line through `left` and `right`, extended to both edges of the screen, each end row
// computed from its own point. Two points in one column give a vertical line down the screen.
void DrawSightLine(CDC& dc, CPoint left, CPoint right, int screenWidth, int screenHeight)
{
    CPen dashedPen(PS_DASH, kHairlineWidth, kRed);
    CObjectSelection selection(dc);
    selection.Select(dashedPen);
    const WideInt dy = WideInt(left.y) - right.y;
    const WideInt dx = WideInt(right.x) - left.x;
    if (dx == 0) {
        dc.MoveTo(left.x, 0);
        dc.LineTo(left.x, screenHeight);
        return;
    }
    const int yLeft = ClampToInt(left.y + (left.x * dy) / dx);
    const int yRight = ClampToInt(right.y - ((WideInt(screenWidth) - right.x) * dy) / dx);
    dc.MoveTo(0, yLeft);
    dc.LineTo(screenWidth, yRight);
}

}

CMeasurementScreen::CMeasurementScreen(CSightSolver& solver, const MountainSettings& settings)
    : m_solver(solver)
    , m_settings(settings)
{
}

// A mark is tested by one coordinate: the right points by x, the left points by y. A line
// comes with the mark of its left point, the result only with the mark of the last point.
void CMeasurementScreen::Draw(CDC& dc, int screenWidth, int screenHeight)
{
    CBrush markBrush(kRed);
    CPen markPen(PS_SOLID, kHairlineWidth, kRed);
    CObjectSelection marks(dc);
    const CPoint topLeft = m_solver.TopLeft();
    const CPoint topRight = m_solver.TopRight();
    const CPoint bottomLeft = m_solver.BottomLeft();
    const CPoint bottomRight = m_solver.BottomRight();

    DrawKnownLength(dc);
    if (topRight.x != 0) {
        marks.Select(markPen);
        marks.Select(markBrush);
        DrawMark(dc, topRight);
    }
    if (topLeft.y != 0) {
        DrawMark(dc, topLeft);
        DrawSightLine(dc, topLeft, topRight, screenWidth, screenHeight);
    }
    if (bottomRight.x != 0) {
        marks.Select(markPen);
        marks.Select(markBrush);
        DrawMark(dc, bottomRight);
    }
    if (bottomLeft.y != 0) {
        DrawMark(dc, bottomLeft);
        DrawResult(dc);
        DrawSightLine(dc, bottomLeft, bottomRight, screenWidth, screenHeight);
    }
}

void CMeasurementScreen::DrawKnownLength(CDC& dc)
{
    double known = 0.0;
    std::string text;
    if (m_solver.Known() == CSightSolver::KNOWN_HEIGHT) {
        m_solver.GetHeight(&known);
        text = Format("Height(%.2f%s)->Distance(?)", known, UnitName(m_settings.UnitHeight).c_str());
    } else {
        m_solver.GetDistance(&known);
        text = Format("Distance(%.2f%s)->Height", known, UnitName(m_settings.UnitDistance).c_str());
    }
    DrawLabel(dc, text, kResultRect, kBlack);
}

// Drawn over the known-length text, which it begins with and covers completely.
void CMeasurementScreen::DrawResult(CDC& dc)
{
    double height = 0.0;
    double distance = 0.0;
    const int hasHeight = m_solver.GetHeight(&height);
    const int hasDistance = m_solver.GetDistance(&distance);
    if (!hasHeight || !hasDistance)
        return;
    const double top = m_solver.GetTopAngle();
    const double bottom = m_solver.GetBottomAngle();
    DrawLabel(dc, ResultText(height, distance), kResultRect, kBlack);
    DrawLabel(dc, Format("Angle:%.2f(T=%.2f\",B=%.2f\")", top - bottom, top, bottom), kAngleRect, kRed);
}

// The known length stays in its own unit; only the computed one is converted.
std::string CMeasurementScreen::ResultText(double height, double distance) const
{
    const LengthUnit resultUnit = m_settings.UnitResult;
    if (m_solver.Known() == CSightSolver::KNOWN_HEIGHT) {
        const LengthUnit unit = m_settings.UnitHeight;
        return Format("Height(%.2f%s)->Distance(%.2f%s)", height, UnitName(unit).c_str(),
            distance * LengthUnits::Factor(unit, resultUnit), UnitName(resultUnit).c_str());
    }
    const LengthUnit unit = m_settings.UnitDistance;
    return Format("Distance(%.2f%s)->Height(%.2f%s)", distance, UnitName(unit).c_str(),
        height * LengthUnits::Factor(unit, resultUnit), UnitName(resultUnit).c_str());
}

// Once the solver is complete taps are ignored, silently.
void CMeasurementScreen::OnTap(CPoint point)
{
    if (m_solver.IsComplete())
        return;
    if (!m_solver.AddPoint(point))
        PlayProgramSound("wrong.wav", SND_FILENAME);
    else if (m_solver.IsComplete())
        PlayProgramSound("End.wav", SND_ASYNC);
    else
        PlayProgramSound("right.wav", SND_FILENAME);
}

void CMeasurementScreen::OnDirectionKey(UINT virtualKey)
{
    switch (virtualKey) {
    case VK_LEFT:
        m_solver.NudgeLastPoint(TRUE, -1);
        break;
    case VK_UP:
        m_solver.NudgeLastPoint(FALSE, -1);
        break;
    case VK_RIGHT:
        m_solver.NudgeLastPoint(TRUE, 1);
        break;
    case VK_DOWN:
        m_solver.NudgeLastPoint(FALSE, 1);
        break;
    default:
        break;
    }
}

// Sounds also when there was nothing to take back.
void CMeasurementScreen::OnUndo()
{
    m_solver.RemoveLastPoint();
    PlayProgramSound("wrong.wav", SND_FILENAME);
}
