#pragma once

#include "platform/core/Types.h"

#include <string>

class CDC;
class CardCalibration;

// The calibration screen: an ID-1 card outline in portrait from column 0 to the card's right
// edge, a centimetre scale along its top edge at the same calibration, a line telling what
// confirming stores, how to adjust, and drawn OK and Cancel controls for screens without keys;
// where asked, a "Display size" control that goes back to the size the display reports.
class CCalibrationScreen {
public:
    enum class Control { None, Ok, Cancel, DisplaySize };

    // `sizeSource`, when given, ends the top line: where the size in use comes from. Where a
    // finger works the screen, the controls grow to `controlSide` and the instructions name the
    // finger's ways instead of the keys; a `printSize` draws the texts in that larger font.
    static void Draw(CDC& dc, const CardCalibration& card, int screenWidth, int screenHeight, int viewWidth,
        int viewHeight, const char* sizeSource = nullptr, bool displaySize = false, int controlSide = 0,
        int printSize = 0);
    // The drawn control under a tap, if any.
    static Control ControlAt(CPoint tap, int viewWidth, int viewHeight, bool displaySize = false, int controlSide = 0);

private:
    // The scale's labels start at `labelTop`, in rows `height` tall; the card lies below their marks.
    struct Rows {
        int labelTop;
        int height;
        int CardTop() const { return labelTop + height + kMarkRoom; }
    };
    static constexpr int kMarkRoom = 16;

    static void DrawInLargePrint(
        CDC& dc, const CardCalibration& card, const std::string& status, int screenWidth, int viewWidth, int printSize);
    static void DrawCard(CDC& dc, const CardCalibration& card, int cardTop);
    static void DrawScale(CDC& dc, const CardCalibration& card, int viewWidth, Rows rows);
    static void DrawControls(CDC& dc, int viewWidth, int viewHeight, bool displaySize, int controlSide);
    static CRect ControlRect(Control control, int viewWidth, int viewHeight, int controlSide);
};
