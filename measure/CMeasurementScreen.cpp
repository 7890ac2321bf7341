#include "measure/CMeasurementScreen.h"

#include "measure/MeasurementSounds.h"
#include "measure/MeasurementText.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Saturate.h"
#include "platform/core/Translate.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CObjectSelection.h"
#include "platform/gdi/DrawnButton.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr CRect kResultRect { 0, 10, 240, 25 };
constexpr CRect kAngleRect { 0, 25, 240, 40 };
constexpr int kMarkRadius = 4;
constexpr int kHairlineWidth = 0;
constexpr int kUndoWidth = 40;
constexpr int kUndoHeight = 20;
constexpr int kUndoMargin = 4;
constexpr char kUndoLabel[] = TR_NOOP("Measurement", "Undo");

void DrawLabel(CDC& dc, const std::string& text, CRect rect, COLORREF color)
{
    dc.SetTextColor(color);
    dc.DrawText(text, &rect, DT_SINGLELINE);
}

// A text from `top` across `width`, wrapped; the top below it.
int DrawWrapped(CDC& dc, const std::string& text, int top, int width, COLORREF color)
{
    dc.SetTextColor(color);
    CRect rect { 0, top, width, top + 1 };
    return top + dc.DrawText(text, &rect, DT_WORDBREAK);
}

// Wide enough that products of two coordinate differences cannot overflow however far the
// points were nudged; positions are clamped back into the 32-bit range.
using WideInt = __int128;

void DrawMark(CDC& dc, CPoint point)
{
    dc.Ellipse(ClampToInt(WideInt(point.x) - kMarkRadius), ClampToInt(WideInt(point.y) - kMarkRadius),
        ClampToInt(WideInt(point.x) + kMarkRadius), ClampToInt(WideInt(point.y) + kMarkRadius));
}

// The line through `left` and `right`, extended to both edges of the screen, each end row
// computed from its own point. Two points in one column give a vertical line down the screen.
void DrawSightLine(CDC& dc, CPoint left, CPoint right, int screenWidth, int screenHeight)
{
    CPen dashedPen(PS_DASH, kHairlineWidth, dc.Colours().red);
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
void CMeasurementScreen::Draw(CDC& dc, int screenWidth, int screenHeight, int printSize)
{
    CBrush markBrush(dc.Colours().red);
    CPen markPen(PS_SOLID, kHairlineWidth, dc.Colours().red);
    CFont print;
    CObjectSelection marks(dc);
    if (printSize > 0 && print.CreatePixelFont(printSize))
        marks.Select(print);
    const TextRows rows { printSize, screenWidth };
    const CPoint topLeft = m_solver.TopLeft();
    const CPoint topRight = m_solver.TopRight();
    const CPoint bottomLeft = m_solver.BottomLeft();
    const CPoint bottomRight = m_solver.BottomRight();

    DrawKnownLength(dc, rows);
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
        DrawResult(dc, rows);
        DrawSightLine(dc, bottomLeft, bottomRight, screenWidth, screenHeight);
    }
}

void CMeasurementScreen::DrawKnownLength(CDC& dc, TextRows rows)
{
    const bool heightKnown = m_solver.Known() == CSightSolver::KNOWN_HEIGHT;
    double known = 0.0;
    if (heightKnown)
        m_solver.GetHeight(&known);
    else
        m_solver.GetDistance(&known);
    const std::string text = MeasurementText::KnownLength(heightKnown, known, m_settings);
    if (rows.printSize > 0)
        DrawWrapped(dc, text, kResultRect.top, rows.width, dc.Colours().ink);
    else
        DrawLabel(dc, text, kResultRect, dc.Colours().ink);
}

// Drawn over the known-length text, which it begins with and covers completely.
void CMeasurementScreen::DrawResult(CDC& dc, TextRows rows)
{
    double height = 0.0;
    double distance = 0.0;
    const int hasHeight = m_solver.GetHeight(&height);
    const int hasDistance = m_solver.GetDistance(&distance);
    if (!hasHeight || !hasDistance)
        return;
    const double top = m_solver.GetTopAngle();
    const double bottom = m_solver.GetBottomAngle();
    const bool heightKnown = m_solver.Known() == CSightSolver::KNOWN_HEIGHT;
    const std::string result = MeasurementText::Result(heightKnown, height, distance, m_settings);
    const std::string angles = MeasurementText::Angles(top, bottom);
    if (rows.printSize > 0) {
        DrawWrapped(dc, angles, DrawWrapped(dc, result, kResultRect.top, rows.width, dc.Colours().ink), rows.width,
            dc.Colours().red);
        return;
    }
    DrawLabel(dc, result, kResultRect, dc.Colours().ink);
    DrawLabel(dc, angles, kAngleRect, dc.Colours().red);
}

void CMeasurementScreen::OnTap(CPoint point) { MeasurementSounds::For(AddPoint(point)); }

// Once the solver is complete taps are ignored, silently.
TapOutcome CMeasurementScreen::AddPoint(CPoint point)
{
    if (m_solver.IsComplete())
        return TapOutcome::Ignored;
    if (!m_solver.AddPoint(point))
        return TapOutcome::Refused;
    return m_solver.IsComplete() ? TapOutcome::Completed : TapOutcome::Accepted;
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
    MeasurementSounds::Refused();
}

std::optional<CRect> CMeasurementScreen::UndoRect(int viewHeight, int fingerPixels) const
{
    if (fingerPixels == 0 || !m_solver.LastPoint())
        return std::nullopt;
    const CRect size = DrawnButton::Extent(kUndoWidth, kUndoHeight, fingerPixels);
    // A label that grew in translation widens the button rather than running out of it.
    const int width = std::max(size.Width(), DrawnButton::LabelledWidth(Tr("Measurement", kUndoLabel), kUndoMargin));
    const int bottom = viewHeight - kUndoMargin - 1;
    return CRect { kUndoMargin, bottom - size.Height() + 1, kUndoMargin + width - 1, bottom };
}

void CMeasurementScreen::DrawUndo(CDC& dc, int viewHeight, int fingerPixels) const
{
    if (const std::optional<CRect> rect = UndoRect(viewHeight, fingerPixels)) {
        dc.SetTextColor(dc.Colours().controls);
        DrawnButton::Draw(dc, *rect, Tr("Measurement", kUndoLabel), kUndoMargin);
    }
}

bool CMeasurementScreen::UndoAt(CPoint tap, int viewHeight, int fingerPixels) const
{
    const std::optional<CRect> rect = UndoRect(viewHeight, fingerPixels);
    return rect && DrawnButton::Contains(*rect, tap);
}

bool CMeasurementScreen::NearNewest(CPoint point, int radius) const
{
    const std::optional<CPoint> newest = m_solver.LastPoint();
    if (!newest)
        return false;
    const WideInt dx = WideInt(point.x) - newest->x;
    const WideInt dy = WideInt(point.y) - newest->y;
    return dx * dx + dy * dy <= WideInt(radius) * radius;
}

void CMeasurementScreen::DragNewest(CPoint from, CPoint to)
{
    for (int x = from.x; x != to.x; x += x < to.x ? 1 : -1)
        OnDirectionKey(x < to.x ? VK_RIGHT : VK_LEFT);
    for (int y = from.y; y != to.y; y += y < to.y ? 1 : -1)
        OnDirectionKey(y < to.y ? VK_DOWN : VK_UP);
}
