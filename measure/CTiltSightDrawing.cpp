/*
 * Paints the tilt sight as a column of rows: lengths, live angle, locked angles and instruction,
 * with the buttons last. Each row's drawer takes the y where the previous one ended, so text that
 * wraps moves what follows instead of being painted over. One Layout carries the margins and fonts
 * through them and chooses between the handheld's set rows and the larger print for a finger.
 * ControlAt uses the rectangles the buttons were drawn in, so it needs the same look and view size
 * as Draw.
 */
#include "measure/CTiltSightDrawing.h"

#include "measure/LargePrint.h"
#include "measure/MeasurementText.h"
#include "platform/core/Translate.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CObjectSelection.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/DrawnButton.h"

#include <algorithm>
#include <optional>

namespace {

using LargePrint::PixelSizeToFill;

// The handheld's rows, in pixels; a row that wraps pushes the ones below it down.
constexpr int kRowHeight = 16;
constexpr int kResultTop = 10;
constexpr int kAngleTop = kResultTop + 15;
constexpr int kLiveTop = 50;
// Two rows are left for the live part and three for the locked one, which puts these tops at 82
// and 130. They are the least tops: if the live part ends at 90, Layout::Top starts the locked
// angles at 90 rather than 82.
constexpr int kLockedTop = kLiveTop + 2 * kRowHeight;
constexpr int kInstructionsTop = kLockedTop + 3 * kRowHeight;
constexpr int kMarkLeft = 120;
constexpr int kMarkDiameter = 10;

constexpr int kFingerGap = 6;

// These three texts are stored untranslated and go through Tr each time they are drawn.
constexpr const char* kSetUpFirst = TR_NOOP("TiltSight", "Set up the known length with the tree button first.");
constexpr const char* kHoldStill = TR_NOOP("TiltSight", "Hold still...");
constexpr const char* kBusy = TR_NOOP("TiltSight",
    "The accelerometer is in use for the screen's automatic rotation. Lock the rotation "
    "(Phosh's quick setting) to free it; the angle comes back by itself.");

// Two decimals also set how finely LooksAlike tells two readings apart.
std::string AngleText(double degrees) { return MeasurementText::Format("%.2f\"", degrees); }

std::string AngleRow(const char* label, std::optional<double> degrees)
{
    // An angle not yet there keeps its row and shows dashes, so the label stays in place.
    return Tr("TiltSight", label) + (degrees ? AngleText(*degrees) : std::string("--"));
}

// What to do next, naming the touch paths or the hardware buttons.
std::string Instruction(CTiltSight::Step step, bool finger)
{
    // There is no default, so a compiler that checks switches over enums can point out a step
    // without a text.
    switch (step) {
    case CTiltSight::Step::Top:
        return finger ? Tr("TiltSight",
                   "Sight along the top edge at the object's top and tap. Then its foot the same way; "
                   "Undo takes the last angle back.")
                      : Tr("TiltSight",
                          "Sight along the top edge at the object's top: tap or button 1. Then its foot the same "
                          "way; button 2 takes the last back.");
    case CTiltSight::Step::Foot:
        return finger
            ? Tr("TiltSight", "Sight along the top edge at the object's foot and tap; Undo takes the top back.")
            : Tr("TiltSight",
                "Sight along the top edge at the object's foot: tap or button 1; button 2 takes the top "
                "back.");
    case CTiltSight::Step::Done:
        return finger ? Tr("TiltSight", "Undo takes the foot back.") : Tr("TiltSight", "Button 2 takes the foot back.");
    case CTiltSight::Step::LevelFlat:
        return Tr("TiltSight", "Level: lay the phone flat, screen up, and tap.");
    case CTiltSight::Step::LevelTurned:
        return Tr("TiltSight", "Turn it 180 degrees where it lies, and tap again.");
    }
    return "";
}

// A text from `top`, in the current font, wrapped to the width; returns the top below it.
int DrawWrapped(CDC& dc, const std::string& text, int left, int top, int right, COLORREF colour)
{
    dc.SetTextColor(colour);
    CRect rect { left, top, right, top + kRowHeight };
    // The height DrawText returns covers the wrapped lines, so the sum is where the next row may
    // begin.
    return top + dc.DrawText(text, &rect, DT_WORDBREAK);
}

// The rows as laid out for one look: where they start, how wide they are and in what print.
class Layout {
public:
    Layout(CDC& dc, const TiltSightLook& look, int viewWidth)
        : m_dc(dc)
        , m_look(look)
        , m_left(look.finger ? LargePrint::kMargin : 0)
        , m_right(look.finger ? viewWidth - LargePrint::kMargin : viewWidth)
    {
        // The handheld look creates no fonts; Locked and Instruction then give null, and the text
        // keeps the font the DC already has.
        if (!look.finger)
            return;
        // Sized from millimetres through the look's pixel size, so the digits keep their physical
        // height on screens of different density.
        m_locked.CreatePixelFont(CFont::PixelSizeForDigits(LargePrint::kRowDigitMm, look.pixelMm));
        m_instruction.CreatePixelFont(CFont::PixelSizeForDigits(LargePrint::kInstructionDigitMm, look.pixelMm));
    }

    bool Finger() const { return m_look.finger; }
    int Left() const { return m_left; }
    int Right() const { return m_right; }
    // The top of a row: the handheld's place for it, or below what came before.
    int Top(int handheld, int below) const { return m_look.finger ? below + kFingerGap : std::max(handheld, below); }
    CFont* Locked() { return m_look.finger ? &m_locked : nullptr; }
    CFont* Instruction() { return m_look.finger ? &m_instruction : nullptr; }
    const TiltSightLook& Look() const { return m_look; }
    CDC& Dc() { return m_dc; }
    const Palette& Colours() const { return m_dc.Colours(); }

private:
    CDC& m_dc;
    // A copy, while the DC is held by reference and has to outlive the layout.
    TiltSightLook m_look;
    int m_left;
    int m_right;
    CFont m_locked;
    CFont m_instruction;
};

int DrawText(Layout& layout, CFont* font, const std::string& text, int top, COLORREF colour)
{
    CObjectSelection selection(layout.Dc());
    if (font)
        selection.Select(*font);
    return DrawWrapped(layout.Dc(), text, layout.Left(), top, layout.Right(), colour);
}

// A length and the one it gives, "A->B": where the whole does not fit, B goes below A.
int DrawLengths(Layout& layout, const std::string& text, int top)
{
    CObjectSelection selection(layout.Dc());
    // Selected before the width is measured below, since the fit has to be judged in the print
    // that is drawn.
    if (CFont* font = layout.Locked())
        selection.Select(*font);
    const auto arrow = text.find("->");
    if (arrow == std::string::npos || layout.Dc().GetTextWidth(text) <= layout.Right() - layout.Left())
        return DrawWrapped(layout.Dc(), text, layout.Left(), top, layout.Right(), layout.Colours().ink);
    // The split keeps the arrow with the second length: a text 300 pixels wide in a 240 pixel row
    // becomes "A" and, below it, "->B".
    const int below
        = DrawWrapped(layout.Dc(), text.substr(0, arrow), layout.Left(), top, layout.Right(), layout.Colours().ink);
    return DrawWrapped(layout.Dc(), text.substr(arrow), layout.Left(), below, layout.Right(), layout.Colours().ink);
}

int DrawMeasurement(Layout& layout, const CTiltSight& sight)
{
    const auto result = sight.Result();
    // Until both angles are locked there is only the known length to show.
    if (!result) {
        const int below = DrawLengths(layout,
            MeasurementText::KnownLength(sight.HeightKnown(), sight.KnownLength(), sight.Settings()),
            layout.Top(kResultTop, 0));
        // A length of zero or less counts as not set up and brings the red hint below it.
        if (sight.KnownLength() > 0)
            return below;
        return DrawText(layout, layout.Instruction(), Tr("TiltSight", kSetUpFirst), layout.Top(kAngleTop, below),
            layout.Colours().red);
    }
    const auto [height, distance] = *result;
    const int below = DrawLengths(layout,
        MeasurementText::Result(sight.HeightKnown(), height, distance, sight.Settings()), layout.Top(kResultTop, 0));
    // Reading both angles unchecked relies on Result being empty until top and foot are locked.
    return DrawText(layout, layout.Locked(), MeasurementText::Angles(*sight.Top(), *sight.Foot()),
        layout.Top(kAngleTop, below), layout.Colours().red);
}

// A filled green disc once the readings have settled, an empty ring before.
void DrawMark(CDC& dc, bool steady, const CRect& box)
{
    CPen pen(PS_SOLID, 1, dc.Colours().green);
    CBrush brush(dc.Colours().green);
    CObjectSelection selection(dc);
    selection.Select(pen);
    // While unsteady only the pen is selected, so the inside of the ring comes from the brush the
    // DC already holds.
    if (steady)
        selection.Select(brush);
    dc.Ellipse(box);
}

// The angle alone, as large as the screen's width allows and never under LargePrint::kReadingDigitMm, the
// mark beside it as tall as its digits.
int DrawLargeAngle(Layout& layout, double degrees, bool steady, int top)
{
    CDC& dc = layout.Dc();
    const int least = CFont::PixelSizeForDigits(LargePrint::kReadingDigitMm, layout.Look().pixelMm);
    // Taken from the least print rather than the final one: the mark's width has to be known
    // before the room left for the digits can be.
    const int markSide = CFont::DigitHeight(least);
    // Fitted to the widest angle instead of the current one, so the print does not change size as
    // the digits do.
    const int size
        = PixelSizeToFill(dc, LargePrint::kWidestAngle, layout.Right() - layout.Left() - markSide - kFingerGap, least);
    CFont font(size);
    CObjectSelection selection(dc);
    selection.Select(font);
    const std::string text = AngleText(degrees);
    const int below = DrawWrapped(dc, text, layout.Left(), top, layout.Right(), layout.Colours().ink);
    // Measured while the large font is still selected; the mark therefore follows the end of the
    // text as it grows or shrinks.
    const int markLeft = layout.Left() + dc.GetTextWidth(text) + kFingerGap;
    // Centres the mark on the text's height: a text from 50 to 110 with a mark of 30 puts it at
    // 65.
    const int markTop = top + (below - top - markSide) / 2;
    DrawMark(dc, steady, { markLeft, markTop, markLeft + markSide, markTop + markSide });
    return below;
}

int DrawLive(Layout& layout, const TiltSightState& state, int below)
{
    const int top = layout.Top(kLiveTop, below);
    const TiltLive& live = state.live;
    // An angle that is present wins over an error or a busy sensor, and busy wins over the error's
    // own text.
    if (!live.degrees && (live.busy || !live.error.empty()))
        return DrawText(layout, layout.Locked(),
            live.busy ? Tr("TiltSight", kBusy) : Tr("TiltSight", "No reading: ") + live.error, top,
            layout.Colours().red);
    // Before the first poll there is nothing to show yet.
    if (!live.degrees)
        return DrawText(
            layout, layout.Locked(), AngleRow(TR_NOOP("TiltSight", "Tilt: "), std::nullopt), top, layout.Colours().ink);
    int after = 0;
    if (layout.Finger()) {
        after = DrawLargeAngle(layout, *live.degrees, live.steady, top);
    } else {
        after = DrawText(
            layout, nullptr, AngleRow(TR_NOOP("TiltSight", "Tilt: "), live.degrees), top, layout.Colours().ink);
        // Centres the mark in the row: (16 - 10) / 2 leaves 3 pixels above it and 3 below.
        const int markTop = top + (kRowHeight - kMarkDiameter) / 2;
        DrawMark(layout.Dc(), live.steady, { kMarkLeft, markTop, kMarkLeft + kMarkDiameter, markTop + kMarkDiameter });
    }
    if (!state.waiting)
        return after;
    // On the handheld this takes the second of the two rows kept before kLockedTop, so the locked
    // angles stay put while each text fits one row. With larger print it pushes them down.
    return DrawText(layout, layout.Locked(), Tr("TiltSight", kHoldStill), layout.Finger() ? after + kFingerGap : after,
        layout.Colours().red);
}

int DrawLocked(Layout& layout, const CTiltSight& sight, int below)
{
    // Holds the y at which the foot's row starts, not an angle. That row follows directly, without
    // the gap Layout::Top would add for a finger.
    const int foot = DrawText(layout, layout.Locked(), AngleRow(TR_NOOP("TiltSight", "Top: "), sight.Top()),
        layout.Top(kLockedTop, below), layout.Colours().ink);
    return DrawText(
        layout, layout.Locked(), AngleRow(TR_NOOP("TiltSight", "Foot: "), sight.Foot()), foot, layout.Colours().ink);
}

// Index 0 is Level and 1 is Undo, for DrawControls and ControlAt alike; a change of order has to
// be made in both.
CRect ControlRect(int index, const TiltSightLook& look, int viewWidth, int viewHeight)
{
    return DrawnButton::InCorner(index, viewWidth, viewHeight, look.controlSide);
}

// What to do next, in the larger print where it stays clear of the controls below it.
void DrawInstruction(Layout& layout, const std::string& text, int top, int controlsTop)
{
    CFont* font = layout.Instruction();
    if (font) {
        // The trial runs on a DC of its own, so measuring paints nothing on the view.
        CDC measure;
        CObjectSelection selection(measure);
        selection.Select(*font);
        CRect rect { layout.Left(), top, layout.Right(), top + kRowHeight };
        // A text from 400 that is 120 tall ends at 520; with controls at 500 it falls back to the
        // DC's own font, while one ending exactly at 500 keeps the larger print.
        if (top + measure.DrawText(text, &rect, DT_WORDBREAK) > controlsTop)
            font = nullptr;
    }
    DrawText(layout, font, text, top, layout.Colours().ink);
}

// Level at the bottom right, where the calibration has its Cancel; Undo beside it for a finger.
void DrawControls(CDC& dc, const TiltSightLook& look, int viewWidth, int viewHeight)
{
    // Set here because each row before it left its own text colour in the DC.
    dc.SetTextColor(dc.Colours().controls);
    DrawnButton::Draw(
        dc, ControlRect(0, look, viewWidth, viewHeight), Tr("TiltSight", "Level"), DrawnButton::kControlMargin);
    if (look.finger)
        DrawnButton::Draw(
            dc, ControlRect(1, look, viewWidth, viewHeight), Tr("TiltSight", "Undo"), DrawnButton::kControlMargin);
}

}

void CTiltSightDrawing::Draw(CDC& dc, const TiltSightState& state, int viewWidth, int viewHeight)
{
    Layout layout(dc, state.look, viewWidth);
    // The order is fixed by the values passed on: each call needs the bottom of the one before it.
    int below = DrawMeasurement(layout, state.sight);
    below = DrawLive(layout, state, below);
    below = DrawLocked(layout, state.sight, below);
    // The Level button's top serves as the limit for the instruction.
    DrawInstruction(layout, Instruction(state.sight.CurrentStep(), layout.Finger()),
        layout.Top(kInstructionsTop, below), ControlRect(0, state.look, viewWidth, viewHeight).top);
    DrawControls(dc, state.look, viewWidth, viewHeight);
}

CTiltSightDrawing::Control CTiltSightDrawing::ControlAt(
    CPoint tap, const TiltSightLook& look, int viewWidth, int viewHeight)
{
    if (DrawnButton::Contains(ControlRect(0, look, viewWidth, viewHeight), tap))
        return Control::Level;
    // Without a finger no Undo is drawn, so a tap where it would be gives None.
    if (look.finger && DrawnButton::Contains(ControlRect(1, look, viewWidth, viewHeight), tap))
        return Control::Undo;
    return Control::None;
}

bool CTiltSightDrawing::LooksAlike(const TiltLive& a, const TiltLive& b)
{
    // Compares what would be printed rather than the raw values: 12.341 and 12.344 both read 12.34
    // and look alike, while 12.346 reads 12.35 and does not.
    const auto text = [](const TiltLive& live) { return live.degrees ? AngleText(*live.degrees) : std::string(); };
    return text(a) == text(b) && a.degrees.has_value() == b.degrees.has_value() && a.steady == b.steady
        && a.error == b.error && a.busy == b.busy;
}
