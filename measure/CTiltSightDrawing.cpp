#include "measure/CTiltSightScreen.h"

#include "measure/MeasurementText.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CObjectSelection.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/DrawnButton.h"

#include <span>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kSteadyGreen = RGB(0, 160, 0);
constexpr int kRowHeight = 16;
constexpr int kResultTop = 10;
constexpr int kAngleTop = kResultTop + 15;
constexpr int kLiveTop = 50;
constexpr int kLockedTop = kLiveTop + 2 * kRowHeight;
constexpr int kInstructionsTop = kLockedTop + 3 * kRowHeight;
constexpr int kMarkLeft = 120;
constexpr int kMarkDiameter = 10;
constexpr int kControlHeight = 24;
constexpr int kControlWidth = 64;
constexpr int kControlMargin = 4;

void DrawRow(CDC& dc, const std::string& text, int top, int width, COLORREF colour)
{
    dc.SetTextColor(colour);
    CRect rect { 0, top, width, top + kRowHeight };
    dc.DrawText(text, &rect, DT_SINGLELINE);
}

std::string AngleText(const char* label, std::optional<double> degrees)
{
    return std::string(label) + (degrees ? MeasurementText::Format("%.2f\"", *degrees) : std::string("--"));
}

std::span<const char* const> Instructions(CTiltSight::Step step)
{
    static constexpr const char* sight[] = { "Sight along the top edge at the", "object's top: tap or button 1.",
        "Then its foot the same way;", "button 2 takes the last back." };
    static constexpr const char* flat[] = { "Level: lay the phone flat,", "screen up, and tap." };
    static constexpr const char* turned[] = { "Turn it 180 degrees where it", "lies, and tap again." };
    if (step == CTiltSight::Step::LevelFlat)
        return flat;
    if (step == CTiltSight::Step::LevelTurned)
        return turned;
    return sight;
}

}

void CTiltSightScreen::Draw(CDC& dc, const CTiltSight& sight, const TiltLive& live, int viewWidth, int viewHeight)
{
    DrawMeasurement(dc, sight, viewWidth);
    DrawLive(dc, live, viewWidth);
    DrawLocked(dc, sight, viewWidth);
    DrawInstructions(dc, sight.CurrentStep(), viewWidth);
    dc.SetTextColor(kBlack);
    DrawnButton::Draw(dc, LevelRect(viewWidth, viewHeight), "Level", kControlMargin);
}

void CTiltSightScreen::DrawMeasurement(CDC& dc, const CTiltSight& sight, int viewWidth)
{
    const auto result = sight.Result();
    if (!result) {
        DrawRow(dc, MeasurementText::KnownLength(sight.HeightKnown(), sight.KnownLength(), sight.Settings()),
            kResultTop, viewWidth, kBlack);
        return;
    }
    const auto [height, distance] = *result;
    DrawRow(dc, MeasurementText::Result(sight.HeightKnown(), height, distance, sight.Settings()), kResultTop, viewWidth,
        kBlack);
    DrawRow(dc, MeasurementText::Angles(*sight.Top(), *sight.Foot()), kAngleTop, viewWidth, kRed);
}

// A filled green disc beside the angle once the readings have settled, an empty ring before.
void CTiltSightScreen::DrawLive(CDC& dc, const TiltLive& live, int viewWidth)
{
    if (!live.degrees) {
        DrawRow(dc, "No reading: " + live.error, kLiveTop, viewWidth, kRed);
        return;
    }
    DrawRow(dc, AngleText("Tilt: ", live.degrees), kLiveTop, viewWidth, kBlack);
    CPen pen(PS_SOLID, 1, kSteadyGreen);
    CBrush brush(kSteadyGreen);
    CObjectSelection selection(dc);
    selection.Select(pen);
    if (live.steady)
        selection.Select(brush);
    const int top = kLiveTop + (kRowHeight - kMarkDiameter) / 2;
    dc.Ellipse(kMarkLeft, top, kMarkLeft + kMarkDiameter, top + kMarkDiameter);
}

void CTiltSightScreen::DrawLocked(CDC& dc, const CTiltSight& sight, int viewWidth)
{
    DrawRow(dc, AngleText("Top: ", sight.Top()), kLockedTop, viewWidth, kBlack);
    DrawRow(dc, AngleText("Foot: ", sight.Foot()), kLockedTop + kRowHeight, viewWidth, kBlack);
}

void CTiltSightScreen::DrawInstructions(CDC& dc, CTiltSight::Step step, int viewWidth)
{
    int top = kInstructionsTop;
    for (const char* line : Instructions(step)) {
        DrawRow(dc, line, top, viewWidth, kBlack);
        top += kRowHeight;
    }
}

CTiltSightScreen::Control CTiltSightScreen::ControlAt(CPoint tap, int viewWidth, int viewHeight)
{
    return DrawnButton::Contains(LevelRect(viewWidth, viewHeight), tap) ? Control::Level : Control::None;
}

// At the bottom right, where the calibration has its Cancel.
CRect CTiltSightScreen::LevelRect(int viewWidth, int viewHeight)
{
    return DrawnButton::InCorner(0, kControlWidth, kControlHeight, kControlMargin, viewWidth, viewHeight);
}
