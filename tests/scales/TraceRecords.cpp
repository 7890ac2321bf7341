/*
 * Turns the text lines of a drawing trace into typed records that tests can compare and print.
 * DecodeTrace keeps one record per line in the order given, and the other functions select from
 * that list or regroup it. Decoding reads fields by position, so the reads must follow the order
 * in which the trace writes them. GroupRulerUnits likewise relies on the order of drawing and does
 * not look at a record's kind.
 */
#include "TraceRecords.h"

#include <sstream>

namespace {

unsigned ReadRgb(std::istream& in)
{
    std::string hex;
    in >> hex;
    // A token that does not start as a hexadecimal number makes stoul throw, so a malformed colour
    // does not pass as black.
    return static_cast<unsigned>(std::stoul(hex, nullptr, 16));
}

CRect ReadRect(std::istream& in)
{
    CRect rect;
    in >> rect.left >> rect.top >> rect.right >> rect.bottom;
    return rect;
}

// The quoted text at the end of a text line, with its escapes undone.
std::string ReadQuoted(std::istream& in)
{
    std::string text;
    // The formatted read skips the blanks before the text and consumes the opening quote. The loop
    // then uses get, which keeps the spaces inside the text.
    char c = 0;
    in >> c;
    while (in.get(c) && c != '"') {
        // The character after a backslash is taken as it stands, so an escaped quote joins the
        // text instead of ending it.
        if (c == '\\')
            in.get(c);
        text += c;
    }
    return text;
}

// The kind decides which member is filled; the others keep their defaults. An unknown kind yields
// a record with nothing but its name.
TraceRecord Decode(const std::string& line)
{
    std::istringstream in(line);
    TraceRecord record;
    in >> record.kind;
    if (record.kind == "line") {
        LineRecord& l = record.line;
        in >> l.x1 >> l.y1 >> l.x2 >> l.y2 >> l.style;
        l.rgb = ReadRgb(in);
    } else if (record.kind == "text") {
        record.text.rect = ReadRect(in);
        in >> record.text.flags;
        // The text colour is read and dropped: TextRecord has no field for it, but the quoted text
        // comes after it.
        ReadRgb(in);
        record.text.text = ReadQuoted(in);
    } else if (record.kind == "ellipse") {
        record.ellipse.rect = ReadRect(in);
        record.ellipse.penRgb = ReadRgb(in);
        record.ellipse.brushRgb = ReadRgb(in);
    } else if (record.kind == "bitmap") {
        BitmapRecord& b = record.bitmap;
        in >> b.left >> b.top >> b.width >> b.height;
    }
    return record;
}

}

std::vector<TraceRecord> DecodeTrace(const std::vector<std::string>& trace)
{
    std::vector<TraceRecord> records;
    for (const std::string& line : trace)
        records.push_back(Decode(line));
    return records;
}

std::vector<LineRecord> LinesOf(const std::vector<TraceRecord>& records)
{
    std::vector<LineRecord> lines;
    for (const TraceRecord& record : records) {
        if (record.kind == "line")
            lines.push_back(record.line);
    }
    return lines;
}

std::vector<TextRecord> TextsOf(const std::vector<TraceRecord>& records)
{
    std::vector<TextRecord> texts;
    for (const TraceRecord& record : records) {
        if (record.kind == "text")
            texts.push_back(record.text);
    }
    return texts;
}

std::ostream& operator<<(std::ostream& out, const LineRecord& l)
{
    // The base set by std::hex stays with the stream, so std::dec has to restore it or later
    // numbers would print in hexadecimal.
    return out << "line (" << l.x1 << ", " << l.y1 << ") to (" << l.x2 << ", " << l.y2 << ") " << l.style << " "
               << std::hex << l.rgb << std::dec;
}

std::ostream& operator<<(std::ostream& out, const TextRecord& t)
{
    return out << "text \"" << t.text << "\" in (" << t.rect.left << ", " << t.rect.top << ", " << t.rect.right << ", "
               << t.rect.bottom << ") flags " << t.flags;
}

RulerUnits GroupRulerUnits(const std::vector<TraceRecord>& records, size_t first)
{
    constexpr size_t kSubMarks = 9;
    constexpr size_t kRecordsPerUnit = 4 + 2 * kSubMarks;
    RulerUnits units;
    // The bound is checked once for a whole unit of 22 records, which covers all the at++ steps in
    // the body. From 340 records starting at 0 it makes 15 units and leaves 10 records unused.
    for (size_t at = first; at + kRecordsPerUnit <= records.size();) {
        units.centimetreMarks.push_back(records[at++].line);
        units.inchMarks.push_back(records[at++].line);
        units.centimetreLabels.push_back(records[at++].text);
        units.inchLabels.push_back(records[at++].text);
        units.millimetreMarks.emplace_back();
        units.tenthMarks.emplace_back();
        // Millimetre and tenth marks alternate in the trace, so both lists grow in the same pass.
        // A record that is not a line would add a default LineRecord here and shift nothing.
        for (size_t j = 0; j < kSubMarks; ++j) {
            units.millimetreMarks.back().push_back(records[at++].line);
            units.tenthMarks.back().push_back(records[at++].line);
        }
    }
    return units;
}
