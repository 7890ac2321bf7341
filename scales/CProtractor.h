#pragma once

#include "platform/core/Types.h"

#include <optional>
#include <string>

class CDC;

// Display mode 2: a half disc of radius R centred on (0, R) on the left edge, its scale
// numbered clockwise from 0 at the top to 180 at the bottom, with a red dashed ray from
// the centre to the last tapped point and that ray's reading beside the centre.
class CProtractor {
public:
    // With `largePrint`, the reading's place widens to hold all of it, and a mark's label that
    // runs past the screen's right side moves onto it.
    static void Draw(CDC& dc, int screenWidth, int radius, CPoint lastTap, bool largePrint = false);

    // "(scale\",elevation\")" for the ray from (0, radius) to `tap`. A tap on the centre
    // itself gives no direction; it reads as the base line, elevation 0.
    static std::string Reading(int radius, CPoint tap);

private:
    static void DrawDisc(CDC& dc, int screenWidth, int radius);
    static void DrawMarks(CDC& dc, int radius, std::optional<int> keepLabelsWithin);
    static void DrawRay(CDC& dc, int radius, CPoint tap, bool wholeReading);
    static void DrawReading(CDC& dc, int radius, CPoint tap, bool wholeReading);
};
