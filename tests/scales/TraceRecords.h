#pragma once

#include "platform/core/Types.h"

#include <ostream>
#include <string>
#include <vector>

// The drawing operations of a device context's trace, decoded for comparison.
struct LineRecord {
    int x1 { 0 };
    int y1 { 0 };
    int x2 { 0 };
    int y2 { 0 };
    std::string style;
    unsigned rgb { 0 }; // 0xRRGGBB

    friend bool operator==(const LineRecord&, const LineRecord&) = default;
};

struct TextRecord {
    CRect rect;
    UINT flags { 0 };
    std::string text;

    friend bool operator==(const TextRecord&, const TextRecord&) = default;
};

struct EllipseRecord {
    CRect rect;
    unsigned penRgb { 0 };
    unsigned brushRgb { 0 };
};

struct BitmapRecord {
    int left { 0 };
    int top { 0 };
    int width { 0 };
    int height { 0 };
};

// One operation of the trace; `kind` names it ("line", "text", "ellipse", "bitmap").
struct TraceRecord {
    std::string kind;
    LineRecord line;
    TextRecord text;
    EllipseRecord ellipse;
    BitmapRecord bitmap;
};

// A ruler's trace sorted by unit: per unit its two marks, its two labels and nine pairs
// of sub-marks, in the order they are drawn.
struct RulerUnits {
    std::vector<LineRecord> centimetreMarks;
    std::vector<LineRecord> inchMarks;
    std::vector<TextRecord> centimetreLabels;
    std::vector<TextRecord> inchLabels;
    std::vector<std::vector<LineRecord>> millimetreMarks;
    std::vector<std::vector<LineRecord>> tenthMarks;
};

std::vector<TraceRecord> DecodeTrace(const std::vector<std::string>& trace);
// Groups the records from `first` on into whole units; a trailing partial unit is left out.
RulerUnits GroupRulerUnits(const std::vector<TraceRecord>& records, size_t first);
std::vector<LineRecord> LinesOf(const std::vector<TraceRecord>& records);
std::vector<TextRecord> TextsOf(const std::vector<TraceRecord>& records);

std::ostream& operator<<(std::ostream&, const LineRecord&);
std::ostream& operator<<(std::ostream&, const TextRecord&);
