/*
 * Paints the level from a LevelState and tells which drawn control a tap hits. Draw works
 * downwards, each step returning the y where the next may start: message or angles, then the
 * status line. The instruction is placed upwards from the controls, and the figure gets what is
 * left between. Layout carries the print and margins, so the same steps serve the finger look and
 * the handheld one. Painting and hit testing share ControlRect, so both need the same look and
 * view size.
 */
#include "measure/CLevelDrawing.h"

#include "measure/LargePrint.h"
#include "measure/MeasurementText.h"
#include "platform/core/Translate.h"
#include "platform/core/Truncate.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CObjectSelection.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/DrawnButton.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Only the starting height of a text's rectangle; rows advance by the height that DrawText
// returns.
constexpr int kRowHeight = 16;
constexpr int kGap = 6;
// The bubble's diameter against the circle's, and the tube's thickness against its length.
constexpr int kBubbleParts = 5;
constexpr int kTubeParts = 6;

constexpr const char* kHoldStill = TR_NOOP("Level", "Hold still...");
constexpr const char* kFaceDown = TR_NOOP("Level", "The screen faces down: turn it up, or stand the phone on an edge.");
constexpr const char* kBusy = TR_NOOP("Level",
    "The accelerometer is in use for the screen's automatic rotation. Lock the rotation "
    "(Phosh's quick setting) to free it; the level comes back by itself.");

// Defined by exclusion, so a pose added to LevelPose counts as an edge here until it is excluded
// too.
bool IsEdge(LevelPose pose) { return pose != LevelPose::Flat && pose != LevelPose::FaceDown; }

// What to do next, naming the touch paths or the hardware buttons.
std::string Instruction(const LevelState& state)
{
    const bool finger = state.look.finger;
    // Both calibration steps return from the switch, so the texts below it belong to Measuring
    // alone.
    switch (state.level.CurrentStep()) {
    case CLevel::Step::CalibrateFirst:
        return Tr("Level", "Calibrate: lay the phone down, or stand it on its edge, and tap.");
    case CLevel::Step::CalibrateTurned:
        return Tr("Level", "Turn it 180 degrees where it lies, and tap again.");
    case CLevel::Step::Measuring:
        break;
    }
    if (state.level.Held())
        return finger ? Tr("Level", "Held: tap to release.") : Tr("Level", "Held: tap or button 2 releases.");
    return finger
        ? Tr("Level", "Tap to hold the reading. Calibrate: lay it down, tap Calibrate, turn it 180 degrees, tap again.")
        : Tr("Level", "Tap or button 1 holds the reading, button 2 releases it.");
}

// The rows and their print for one look: the handheld's font, or print for arm's length.
class Layout {
public:
    Layout(CDC& dc, const TiltSightLook& look, int viewWidth)
        : m_dc(dc)
        , m_look(look)
        , m_left(look.finger ? LargePrint::kMargin : 0)
        , m_right(look.finger ? viewWidth - LargePrint::kMargin : viewWidth)
    {
        // The handheld look leaves the three fonts uncreated, and the getters below return null
        // for them.
        if (!look.finger)
            return;
        m_label.CreatePixelFont(CFont::PixelSizeForDigits(LargePrint::kRowDigitMm, look.pixelMm));
        m_instruction.CreatePixelFont(CFont::PixelSizeForDigits(LargePrint::kInstructionDigitMm, look.pixelMm));
        const int least = CFont::PixelSizeForDigits(LargePrint::kReadingDigitMm, look.pixelMm);
        // Sized on kWidestAngle and not on the current angle, so the print keeps its size while
        // the digits change.
        m_angle.CreatePixelFont(LargePrint::PixelSizeToFill(dc, LargePrint::kWidestAngle, m_right - m_left, least));
    }

    bool Finger() const { return m_look.finger; }
    int Left() const { return m_left; }
    int Right() const { return m_right; }
    CDC& Dc() { return m_dc; }
    const Palette& Colours() const { return m_dc.Colours(); }
    // Null tells Text to select nothing and use the font the DC already has.
    CFont* Label() { return Finger() ? &m_label : nullptr; }
    CFont* Angle() { return Finger() ? &m_angle : nullptr; }
    CFont* Instruction() { return Finger() ? &m_instruction : nullptr; }

    // A text from `top`, wrapped to the width; returns the top below it and a gap.
    int Text(CFont* font, const std::string& text, int top, COLORREF colour)
    {
        CObjectSelection selection(m_dc);
        if (font)
            selection.Select(*font);
        m_dc.SetTextColor(colour);
        CRect rect { m_left, top, m_right, top + kRowHeight };
        // The next top follows the wrapped height: two rows of 16 pixels from top 20 give 52 in
        // the handheld look, and 58 in the finger look with its gap of 6.
        return top + m_dc.DrawText(text, &rect, DT_WORDBREAK) + (Finger() ? kGap : 0);
    }

private:
    CDC& m_dc;
    TiltSightLook m_look;
    int m_left;
    int m_right;
    CFont m_label;
    CFont m_angle;
    CFont m_instruction;
};

// One angle: in the handheld's font beside its label, or in large print below it.
int DrawAngle(Layout& layout, const char* label, double degrees, COLORREF colour, int top)
{
    const std::string angle = CLevelDrawing::AngleText(degrees);
    const std::string name = Tr("Level", label);
    // One row holds label and angle here, so both take `colour`; in the finger look the label
    // stays in ink and only the angle is coloured.
    if (!layout.Finger())
        return layout.Text(nullptr, name + " " + angle, top, colour);
    const int below = layout.Text(layout.Label(), name, top, layout.Colours().ink);
    return layout.Text(layout.Angle(), angle, below, colour);
}

int DrawAngles(Layout& layout, const LevelAngles& angles, COLORREF colour, int top)
{
    // Tested first because IsEdge is false for this pose too, and it would otherwise be drawn as
    // two tilts.
    if (angles.pose == LevelPose::FaceDown)
        return layout.Text(layout.Label(), Tr("Level", kFaceDown), top, layout.Colours().red);
    // On an edge, x alone carries the angle; y is not shown.
    if (IsEdge(angles.pose))
        return DrawAngle(layout, TR_NOOP("Level", "Edge:"), angles.x, colour, top);
    const int below = DrawAngle(layout, TR_NOOP("Level", "Tilt x:"), angles.x, colour, top);
    return DrawAngle(layout, TR_NOOP("Level", "Tilt y:"), angles.y, colour, below);
}

// How far the bubble sits from the middle, in `reach` pixels at kBubbleRangeDegrees and beyond.
int Offset(double degrees, int reach)
{
    // Clamping keeps the bubble within `reach`. With a range of 5 degrees and a reach of 40, 2.5
    // degrees gives 20 pixels and -7 degrees gives -40.
    const double part = std::clamp(degrees / CLevelDrawing::kBubbleRangeDegrees, -1.0, 1.0);
    return Trunc(part * reach);
}

void DrawBubble(CDC& dc, const CRect& box, bool level)
{
    // Pen and brush are declared before the selection, so they are destroyed after it and outlive
    // their use in the DC.
    CPen pen(PS_SOLID, 1, dc.Colours().ink);
    CBrush brush(level ? dc.Colours().green : dc.Colours().bubble);
    CObjectSelection selection(dc);
    selection.Select(pen);
    selection.Select(brush);
    dc.Ellipse(box);
}

void DrawRing(CDC& dc, const CRect& box)
{
    CPen pen(PS_SOLID, 1, dc.Colours().ink);
    CObjectSelection selection(dc);
    selection.Select(pen);
    dc.Ellipse(box);
}

CRect Centred(CPoint middle, int width, int height)
{
    // Right and bottom are counted from left and top, which keeps odd sizes exact: width 5 around
    // 50 runs from 48 to 53, where adding half the width to the middle would end at 52.
    return { middle.x - width / 2, middle.y - height / 2, middle.x - width / 2 + width,
        middle.y - height / 2 + height };
}

// The circle, its middle ring, and the bubble that drifts to the higher side.
void DrawCircle(CDC& dc, const LevelAngles& angles, bool level, const CRect& area)
{
    const int side = std::min(area.Width(), area.Height());
    const CPoint middle { (area.left + area.right) / 2, (area.top + area.bottom) / 2 };
    const int bubble = side / kBubbleParts;
    // Ellipse also fills its inside, so the order matters: the large ring, then the small one,
    // then the bubble on top.
    DrawRing(dc, Centred(middle, side, side));
    DrawRing(dc, Centred(middle, bubble + 4, bubble + 4));
    // The bubble's rim meets the circle at full reach: a side of 100 gives a bubble of 20 and a
    // reach of 40, and 40 plus the radius of 10 is the circle's radius of 50.
    const int reach = (side - bubble) / 2;
    // Screen y grows downwards, so a positive y tilt is subtracted to move the bubble up.
    const CPoint at { middle.x + Offset(angles.x, reach), middle.y - Offset(angles.y, reach) };
    DrawBubble(dc, Centred(at, bubble, bubble), level);
}

void DrawOutline(CDC& dc, const CRect& rect)
{
    CPen pen(PS_SOLID, 1, dc.Colours().ink);
    CObjectSelection selection(dc);
    selection.Select(pen);
    DrawnButton::Outline(dc, rect);
}

// The tube along the edge stood on, its middle marked, the bubble drifting to the end that
// stands higher: the viewer's right is the screen's right, left, bottom or top.
void DrawTube(CDC& dc, const LevelAngles& angles, bool level, const CRect& area)
{
    // Standing on the bottom or top edge, the tube runs along the screen's width; on a side edge
    // it runs along the height.
    const bool across = angles.pose == LevelPose::BottomEdge || angles.pose == LevelPose::TopEdge;
    const int length = across ? area.Width() : area.Height();
    // Lengths under 48 get the minimum of 8. At 16, the shortest DrawFigure lets through, the
    // bubble is 16 long as well and the reach below is 0, not negative.
    const int thickness = std::max(length / kTubeParts, 8);
    const CPoint middle { (area.left + area.right) / 2, (area.top + area.bottom) / 2 };
    const CRect tube = across ? Centred(middle, length, thickness) : Centred(middle, thickness, length);
    DrawOutline(dc, tube);
    const int bubble = 2 * thickness;
    const CRect mark = across ? Centred(middle, bubble + 4, thickness) : Centred(middle, thickness, bubble + 4);
    DrawOutline(dc, mark);
    // A length of 120 gives thickness 20, bubble 40 and reach 40, so at full shift the bubble's
    // end is 60 from the middle, exactly at the tube's end.
    const int shift = Offset(angles.x, (length - bubble) / 2);
    // A positive angle moves the bubble to the viewer's right. On the screen that is right for the
    // bottom edge, left for the top edge, down for the left edge and up for the right edge.
    const int sign = angles.pose == LevelPose::BottomEdge || angles.pose == LevelPose::LeftEdge ? 1 : -1;
    const CPoint at
        = across ? CPoint { middle.x + sign * shift, middle.y } : CPoint { middle.x, middle.y + sign * shift };
    // Four pixels thinner than the tube, which leaves two free on each side.
    const CRect box = across ? Centred(at, bubble, thickness - 4) : Centred(at, thickness - 4, bubble);
    DrawBubble(dc, box, level);
}

void DrawFigure(CDC& dc, const LevelAngles& angles, bool level, const CRect& area)
{
    // Also catches a negative height, which arises when the texts above reach down to the
    // instruction.
    if (area.Width() < 16 || area.Height() < 16)
        return;
    if (angles.pose == LevelPose::Flat)
        DrawCircle(dc, angles, level, area);
    else if (IsEdge(angles.pose))
        DrawTube(dc, angles, level, area);
}

// The line under the angles: why there is none, a hold waiting, or a held reading.
int DrawStatus(Layout& layout, const LevelState& state, int top)
{
    // Waiting goes before Held, so only one line is ever shown. With neither, `top` comes back
    // unchanged and the figure gains the space.
    if (state.waiting)
        return layout.Text(layout.Label(), Tr("Level", kHoldStill), top, layout.Colours().red);
    if (state.level.Held())
        return layout.Text(layout.Label(), Tr("Level", "Held"), top, layout.Colours().red);
    return top;
}

CRect ControlRect(int index, const TiltSightLook& look, int viewWidth, int viewHeight)
{
    // Index 0 is Calibrate and 1 is Reset, for drawing and for taps alike.
    return DrawnButton::InCorner(index, viewWidth, viewHeight, look.controlSide);
}

void DrawControls(CDC& dc, const TiltSightLook& look, int viewWidth, int viewHeight)
{
    dc.SetTextColor(dc.Colours().controls);
    DrawnButton::Draw(
        dc, ControlRect(0, look, viewWidth, viewHeight), Tr("Level", "Calibrate"), DrawnButton::kControlMargin);
    DrawnButton::Draw(
        dc, ControlRect(1, look, viewWidth, viewHeight), Tr("Level", "Reset"), DrawnButton::kControlMargin);
}

// The instruction's height in its print, to place it just above the controls.
int InstructionHeight(Layout& layout, const std::string& text)
{
    // Measures on a DC of its own, so nothing lands on the view. Font, width and flags have to
    // match Layout::Text, or the height would not fit the text drawn later.
    CDC measure;
    CObjectSelection selection(measure);
    if (CFont* font = layout.Instruction())
        selection.Select(*font);
    CRect rect { layout.Left(), 0, layout.Right(), kRowHeight };
    return measure.DrawText(text, &rect, DT_WORDBREAK);
}

}

void CLevelDrawing::Draw(CDC& dc, const LevelState& state, int viewWidth, int viewHeight)
{
    Layout layout(dc, state.look, viewWidth);
    const LevelLive& live = state.live;
    int below = state.look.finger ? kGap : 0;
    // Angles win over any message, and busy wins over the error text; with none of them the
    // placeholder row is drawn.
    if (!live.angles && (live.busy || !live.error.empty()))
        below = layout.Text(layout.Label(), live.busy ? Tr("Level", kBusy) : Tr("Level", "No reading: ") + live.error,
            below, layout.Colours().red);
    else if (!live.angles)
        below = layout.Text(layout.Label(), Tr("Level", "Level: --"), below, layout.Colours().ink);
    // The test for angles comes first and guards the dereference. The result colours both the
    // angles and the bubble.
    const bool level = live.angles && LevelMath::IsLevel(*live.angles);
    if (live.angles)
        below = DrawAngles(layout, *live.angles, level ? layout.Colours().green : layout.Colours().ink, below);
    below = DrawStatus(layout, state, below);
    const std::string instruction = Instruction(state);
    const int controlsTop = ControlRect(0, state.look, viewWidth, viewHeight).top;
    // Sits just above the controls unless the rows above reach further. With controls at 200, a
    // gap of 6 and a height of 32 it starts at 162, but at 180 if `below` is 180.
    const int instructionTop = std::max(below, controlsTop - kGap - InstructionHeight(layout, instruction));
    if (live.angles)
        DrawFigure(dc, *live.angles, level, { layout.Left(), below, layout.Right(), instructionTop - kGap });
    layout.Text(layout.Instruction(), instruction, instructionTop, layout.Colours().ink);
    DrawControls(dc, state.look, viewWidth, viewHeight);
}

CLevelDrawing::Control CLevelDrawing::ControlAt(CPoint tap, const TiltSightLook& look, int viewWidth, int viewHeight)
{
    if (DrawnButton::Contains(ControlRect(0, look, viewWidth, viewHeight), tap))
        return Control::Calibrate;
    if (DrawnButton::Contains(ControlRect(1, look, viewWidth, viewHeight), tap))
        return Control::Reset;
    return Control::None;
}

bool CLevelDrawing::LooksAlike(const LevelLive& a, const LevelLive& b)
{
    const auto text = [](const LevelLive& live) {
        if (!live.angles)
            return std::string();
        // The pose number separates equal angles in different poses. The level mark is compared by
        // itself, since two angles with the same rounded text may fall on different sides of the
        // level limit.
        return std::to_string(static_cast<int>(live.angles->pose)) + AngleText(live.angles->x)
            + AngleText(live.angles->y) + (LevelMath::IsLevel(*live.angles) ? "level" : "");
    };
    return text(a) == text(b) && a.angles.has_value() == b.angles.has_value() && a.steady == b.steady
        && a.error == b.error && a.busy == b.busy;
}

// A level shows no "-0.00": the sign of what rounds to nothing says nothing.
std::string CLevelDrawing::AngleText(double degrees)
{
    // So -0.004 is shown as 0.00, while -0.006 keeps its sign as -0.01.
    return MeasurementText::Format("%.2f\"", std::abs(degrees) < 0.005 ? 0.0 : degrees);
}
