#include "scales/CCalibrationScreen.h"

#include "platform/core/Translate.h"
#include "platform/core/Truncate.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CObjectSelection.h"
#include "platform/gdi/DrawnButton.h"
#include "scales/CardCalibration.h"
#include "scales/ScreenCalibration.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>

namespace {

constexpr int kTextRowHeight = 16;
constexpr int kCentimetreMarkLength = 12;
constexpr int kMillimetreMarkLength = 5;
constexpr int kHalfCentimetreMarkLength = 8;
constexpr int kInstructionsBelowCardTop = 8;
constexpr int kInstructionIndent = 6;
constexpr int kDisplaySizeWidth = 96;

// The drawn controls from the bottom right corner leftwards, with their labels.
struct DrawnControl {
    CCalibrationScreen::Control control;
    const char* label;
};

constexpr DrawnControl kControls[] = {
    { CCalibrationScreen::Control::Cancel, TR_NOOP("Calibration", "Cancel") },
    { CCalibrationScreen::Control::Ok, TR_NOOP("Calibration", "OK") },
    { CCalibrationScreen::Control::DisplaySize, TR_NOOP("Calibration", "Display size") },
};

// The "Display size" control is drawn only where it is offered.
std::span<const DrawnControl> Shown(bool displaySize)
{
    return std::span(kControls).first(displaySize ? std::size(kControls) : std::size(kControls) - 1);
}

void DrawLine(CDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// Every pixel of [left, right) x [top, bottom) in the pen's colour.
void FillBlock(CDC& dc, const CRect& block)
{
    for (int y = block.top; y < block.bottom; ++y)
        DrawLine(dc, block.left, y, block.right, y);
}

// The card whose right edge starts at the display's column `edge`, which may lie inside a screen
// pixel: the screen's pixels hold the card up to that one, the display's own the rest, the edge a
// screen pixel wide as every line.
void DrawCardAtDevicePixels(CDC& dc, const CRect& outline, int edge, int ratio)
{
    DrawLine(dc, 0, outline.top, outline.right, outline.top);
    DrawLine(dc, 0, outline.bottom, outline.right, outline.bottom);
    DrawLine(dc, 0, outline.top, 0, outline.bottom + 1);
    dc.DrawAtDevicePixels([outline, edge, ratio](CDC& fine) {
        CPen pen(PS_SOLID, 1, fine.Colours().card);
        CObjectSelection selection(fine);
        selection.Select(pen);
        const int left = outline.right * ratio;
        const int right = edge + ratio;
        FillBlock(fine, { left, outline.top * ratio, right, (outline.top + 1) * ratio });
        FillBlock(fine, { edge, outline.top * ratio, right, (outline.bottom + 1) * ratio });
        FillBlock(fine, { left, outline.bottom * ratio, right, (outline.bottom + 1) * ratio });
    });
}

void DrawLabel(CDC& dc, const char* text, int left, int top, int right, int rowHeight = kTextRowHeight)
{
    CRect rect { left, top, right, top + rowHeight };
    dc.DrawText(text, &rect, DT_SINGLELINE);
}

// A text from `top` between `left` and `right`, wrapped between words; the top below it.
int DrawWrapped(CDC& dc, const std::string& text, int left, int top, int right)
{
    CRect rect { left, top, right, top + 1 };
    return top + dc.DrawText(text, &rect, DT_WORDBREAK);
}

std::string StatusText(const CardCalibration& card, int screenWidth, int screenHeight, const char* sizeSource)
{
    const float stored = card.StoredDiagonal();
    const ScreenCalibration ruler(screenWidth, screenHeight, stored);
    char status[128];
    std::snprintf(status, sizeof status, Tr("Calibration", "Diagonal %.2f in, %.2f px/cm").c_str(),
        static_cast<double>(stored), screenHeight / ruler.heightCentimetres);
    if (sizeSource) {
        const std::size_t length = std::strlen(status);
        std::snprintf(status + length, sizeof status - length, "%s",
            FillIn(Tr("Calibration", "; now: %1"), { sizeSource }).c_str());
    }
    return status;
}

constexpr const char* kKeyInstructions[] = {
    TR_NOOP("Calibration", "Hold a bank card to the left"),
    TR_NOOP("Calibration", "edge; move the blue edge onto"),
    TR_NOOP("Calibration", "its right side: tap, or arrows"),
    TR_NOOP("Calibration", "(left/right 1 px, up/down 10)."),
    TR_NOOP("Calibration", "Enter: OK   Escape: Cancel"),
};
constexpr const char* kTouchInstructions[] = {
    TR_NOOP("Calibration", "Hold a bank card to the left"),
    TR_NOOP("Calibration", "edge; tap the card's right side,"),
    TR_NOOP("Calibration", "or put a finger on the blue"),
    TR_NOOP("Calibration", "edge and slide it there."),
    TR_NOOP("Calibration", "Then tap OK, or Cancel."),
};
// The touch lines in the larger print, rewrapped to the card's width: the last stays a line of its own.
constexpr const char* kTouchInstructionsToWrap = TR_NOOP("Calibration",
    "Hold a bank card to the left edge; tap the card's right side, or put "
    "a finger on the blue edge and slide it there.\nThen tap OK, or Cancel.");

}

void CCalibrationScreen::Draw(CDC& dc, const CardCalibration& card, int screenWidth, int screenHeight, int viewWidth,
    int viewHeight, const char* sizeSource, bool displaySize, int controlSide, int printSize)
{
    const std::string status = StatusText(card, screenWidth, screenHeight, sizeSource);
    if (printSize > 0) {
        DrawInLargePrint(dc, card, status, screenWidth, viewWidth, printSize);
    } else {
        const Rows rows { kTextRowHeight, kTextRowHeight };
        DrawScale(dc, card, viewWidth, rows);
        DrawCard(dc, card, rows.CardTop());
        dc.SetTextColor(dc.Colours().ink);
        DrawLabel(dc, status.c_str(), 0, 0, screenWidth);
        int top = rows.CardTop() + kInstructionsBelowCardTop;
        for (const char* line : controlSide > 0 ? kTouchInstructions : kKeyInstructions) {
            DrawLabel(dc, Tr("Calibration", line).c_str(), kInstructionIndent, top, screenWidth);
            top += kTextRowHeight;
        }
    }
    DrawControls(dc, viewWidth, viewHeight, displaySize, controlSide);
}

// The texts in the print read at arm's length, each wrapped to its room: the status across the
// screen, the instructions inside the card; the scale and the card move down below the status.
void CCalibrationScreen::DrawInLargePrint(
    CDC& dc, const CardCalibration& card, const std::string& status, int screenWidth, int viewWidth, int printSize)
{
    CFont print;
    CObjectSelection selection(dc);
    if (print.CreatePixelFont(printSize))
        selection.Select(print);
    dc.SetTextColor(dc.Colours().ink);
    const Rows rows { DrawWrapped(dc, status, 0, 0, screenWidth), dc.GetLineHeight() };
    DrawScale(dc, card, viewWidth, rows);
    DrawCard(dc, card, rows.CardTop());
    const int cardRight = std::min(screenWidth, card.CardWidth() / card.Ratio());
    DrawWrapped(dc, Tr("Calibration", kTouchInstructionsToWrap), kInstructionIndent,
        rows.CardTop() + kInstructionsBelowCardTop, cardRight - kInstructionIndent);
}

CCalibrationScreen::Control CCalibrationScreen::ControlAt(
    CPoint tap, int viewWidth, int viewHeight, bool displaySize, int controlSide)
{
    for (const DrawnControl& shown : Shown(displaySize)) {
        if (DrawnButton::Contains(ControlRect(shown.control, viewWidth, viewHeight, controlSide), tap))
            return shown.control;
    }
    return Control::None;
}

void CCalibrationScreen::DrawCard(CDC& dc, const CardCalibration& card, int cardTop)
{
    CPen pen(PS_SOLID, 1, dc.Colours().card);
    CObjectSelection selection(dc);
    selection.Select(pen);
    const int ratio = card.Ratio();
    const CRect outline { 0, cardTop, card.CardWidth() / ratio, cardTop + card.CardHeight() };
    // A paint at another ratio than the card's (a display it has not followed yet) draws the card
    // to the screen's pixel.
    if (ratio == 1 || dc.DevicePixelRatio() != ratio) {
        DrawnButton::Outline(dc, outline);
        return;
    }
    DrawCardAtDevicePixels(dc, outline, card.CardWidth(), ratio);
}

// Millimetre marks rise above the card's top edge across the whole view, numbered per centimetre.
void CCalibrationScreen::DrawScale(CDC& dc, const CardCalibration& card, int viewWidth, Rows rows)
{
    const double pixelsPerMillimetre = card.PixelsPerCentimetre() / 10.0;
    for (int millimetre = 0;; ++millimetre) {
        const int x = Trunc(millimetre * pixelsPerMillimetre);
        if (x >= viewWidth)
            break;
        const bool whole = millimetre % 10 == 0;
        const int length = whole  ? kCentimetreMarkLength
            : millimetre % 5 == 0 ? kHalfCentimetreMarkLength
                                  : kMillimetreMarkLength;
        DrawLine(dc, x, rows.CardTop() - length, x, rows.CardTop());
        if (whole && millimetre > 0) {
            char label[16];
            std::snprintf(label, sizeof label, "%d", millimetre / 10);
            DrawLabel(dc, label, x + 2, rows.labelTop, x + 2 + 3 * rows.height, rows.height);
        }
    }
}

void CCalibrationScreen::DrawControls(CDC& dc, int viewWidth, int viewHeight, bool displaySize, int controlSide)
{
    for (const DrawnControl& shown : Shown(displaySize))
        DrawnButton::Draw(dc, ControlRect(shown.control, viewWidth, viewHeight, controlSide),
            Tr("Calibration", shown.label), DrawnButton::kControlMargin);
}

// OK and Cancel sit side by side at the bottom right, clear of the card's left part; "Display
// size", wider for its label, on their left.
CRect CCalibrationScreen::ControlRect(Control control, int viewWidth, int viewHeight, int controlSide)
{
    if (control == Control::DisplaySize) {
        const CRect ok = ControlRect(Control::Ok, viewWidth, viewHeight, controlSide);
        const CRect extent = DrawnButton::Extent(kDisplaySizeWidth, DrawnButton::kControlHeight, controlSide);
        const int right = ok.left - DrawnButton::kControlMargin - 1;
        return { right - extent.Width() + 1, ok.top, right, ok.bottom };
    }
    const int fromCorner = control == Control::Cancel ? 0 : 1;
    return DrawnButton::InCorner(fromCorner, viewWidth, viewHeight, controlSide);
}
