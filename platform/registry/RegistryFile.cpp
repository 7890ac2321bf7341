/*
 * Turns the registry's text into a list of sections and a list of entries, looks keys and values
 * up in them, edits them and writes them out again. Parse runs TakeText first, because every Span
 * is a position counted from the start of m_strText, and then ParseLines, which hands each logical
 * line to ParseLine. Edits leave m_strText alone: new lines go to m_strAdded and the lists are
 * pointed at them. A section owns the entries from its `first` up to the next section's, so
 * inserting or erasing an entry must shift the later sections. Serialise walks both lists in step.
 */
#include "platform/registry/RegistryFile.h"

#include "platform/core/Translate.h"
#include "platform/files/TextEncoding.h"
#include "platform/registry/RegistrySyntax.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view kSignature = "Windows Registry Editor Version 5.00";
// A problem's reason, put in the message's language when the message is said.
constexpr const char* kNoSignature
    = TR_NOOP("Registry", "the first line is not \"Windows Registry Editor Version 5.00\"");
// The 8-bit export of older registry editors, with the same value lines.
constexpr std::string_view kOldSignature = "REGEDIT4";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16ByteOrderMark = "\xFF\xFE";

// Room for the lines a save adds without moving every entry.
constexpr std::size_t kRoomForChanges = 64;

// The length of the line at `begin`, its end included.
std::size_t LineLength(std::string_view text, std::size_t begin)
{
    const auto newline = text.find('\n', begin);
    return (newline == std::string_view::npos ? text.size() : newline + 1) - begin;
}

std::size_t CountLines(std::string_view text)
{
    const auto ends = static_cast<std::size_t>(std::ranges::count(text, '\n'));
    return ends + (!text.empty() && !text.ends_with('\n') ? 1 : 0);
}

// "\r\n", "\n", or nothing for a last line without an end.
std::string_view LineEndOf(std::string_view line)
{
    if (!line.ends_with('\n'))
        return {};
    return line.ends_with("\r\n") ? line.substr(line.size() - 2) : line.substr(line.size() - 1);
}

bool IsBlank(std::string_view line) { return Trim(line).empty(); }

// How many lines may become entries and sections of their own, to make room for them at once.
struct Shape {
    std::size_t notBlank { 0 };
    std::size_t headers { 0 };
};

Shape ShapeOf(std::string_view text)
{
    Shape shape;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t length = LineLength(text, begin);
        const std::string_view line = TrimLeft(text.substr(begin, length));
        shape.notBlank += !line.empty() && !line.starts_with(';');
        shape.headers += line.starts_with('[');
        begin += length;
    }
    return shape;
}

std::string_view LastLineOf(std::string_view lines)
{
    // The last line's own end is set aside before the search, or "a\nb\n" would give an empty last
    // line instead of "b\n".
    const auto end = lines.ends_with('\n') ? lines.size() - 1 : lines.size();
    const auto newline = lines.substr(0, end).rfind('\n');
    return newline == std::string_view::npos ? lines : lines.substr(newline + 1);
}

// Long values are exported over several lines, each but the last ending in a backslash.
bool EndsWithContinuation(std::string_view line) { return IsValueLine(line) && TrimRight(line).ends_with('\\'); }

// A value's lines joined into one, each continuation's backslash and the blanks around it left out.
std::string LogicalLine(std::string_view lines)
{
    std::string logical(lines.substr(0, LineLength(lines, 0)));
    for (std::size_t next = logical.size(); EndsWithContinuation(logical) && next < lines.size();) {
        const std::string_view line = lines.substr(next, LineLength(lines, next));
        next += line.size();
        logical.resize(TrimRight(logical).size() - 1);
        logical += TrimLeft(line);
    }
    return logical;
}

bool IsSignature(std::string_view line) { return line == kSignature || line == kOldSignature; }

} // namespace

RegistryFile RegistryFile::Parse(std::string text)
{
    RegistryFile file;
    file.TakeText(std::move(text));
    const std::string_view body
        = std::string_view(file.m_strText).substr(file.m_bByteOrderMark ? kByteOrderMark.size() : 0);
    const std::size_t lineCount = CountLines(body);
    const std::string_view firstLine = body.substr(0, LineLength(body, 0));
    if (!LineEndOf(firstLine).empty())
        file.m_strLineEnd = LineEndOf(firstLine);
    // The byte-order mark takes two bytes, so an odd size means that the last 16-bit unit lacks a
    // byte. Noted before ParseLines runs, this problem comes first in the list, whatever other
    // lines fail.
    if (file.m_bUtf16 && file.m_strRead.size() % 2 != 0)
        file.m_problems.push_back(
            { static_cast<int>(lineCount), TR_NOOP("Registry", "a UTF-16 file that ends in half a character") });
    file.ParseLines(body);
    return file;
}

// Notes the encoding and the byte-order mark, and keeps the text as UTF-8.
void RegistryFile::TakeText(std::string text)
{
    if (std::string_view(text).starts_with(kUtf16ByteOrderMark)) {
        m_bUtf16 = true;
        m_strText = Utf16LeToUtf8(std::string_view(text).substr(kUtf16ByteOrderMark.size()));
        m_strRead = std::move(text);
    } else {
        m_strText = std::move(text);
    }
    m_bByteOrderMark = std::string_view(m_strText).starts_with(kByteOrderMark);
}

void RegistryFile::ParseLines(std::string_view body)
{
    const std::size_t offset = static_cast<std::size_t>(body.data() - m_strText.data());
    // A file of blank lines is an empty registry; its spaces are kept all the same.
    if (IsBlank(body)) {
        if (!body.empty())
            AddOther({ offset, offset + body.size() });
        return;
    }
    const Shape shape = ShapeOf(body);
    // At worst each line that counts is followed by a run of blanks or comments, which makes two
    // entries: 10 such lines reserve 84 places.
    m_entries.reserve(2 * shape.notBlank + kRoomForChanges);
    m_sections.reserve(shape.headers + 1);
    std::size_t next = 0;
    int lineNumber = 0;
    const auto takeLine = [&] {
        const std::string_view line = body.substr(next, LineLength(body, next));
        next += line.size();
        ++lineNumber;
        return line;
    };
    const std::string_view first = takeLine();
    if (IsSignature(Trim(first)))
        m_strSignatureLine = first;
    else {
        m_problems.push_back({ 1, kNoSignature });
        // The line is read again as an ordinary one, so a file that starts right away with a key
        // keeps that key; Serialise then supplies the missing first line.
        next = 0;
        lineNumber = 0;
    }
    while (next < body.size()) {
        const std::size_t begin = next;
        const int firstLine = lineNumber + 1;
        const std::string_view line = takeLine();
        // A line that stands alone is passed as a view into m_strText, which ParseLine relies on
        // to work out where a header's key lies. Only value lines are ever joined into a copy.
        if (!EndsWithContinuation(line)) {
            ParseLine(line, { offset + begin, offset + next }, firstLine);
            continue;
        }
        std::string logical(line);
        while (EndsWithContinuation(logical) && next < body.size()) {
            logical.resize(TrimRight(logical).size() - 1);
            logical += TrimLeft(takeLine());
        }
        ParseLine(logical, { offset + begin, offset + next }, firstLine);
    }
}

// Sorts one logical line into a section, an entry or a problem. A line that becomes a problem gets
// no entry, and that is how it drops out of what Serialise writes.
void RegistryFile::ParseLine(std::string_view text, Span span, int lineNumber)
{
    const std::string_view content = Trim(text);
    if (content.empty() || content.starts_with(';'))
        return AddOther(span);
    if (content.starts_with('[')) {
        if (!content.ends_with(']'))
            return m_problems.push_back({ lineNumber, TR_NOOP("Registry", "a key without its closing bracket") });
        // The key lies between the brackets: [A\B] at offset 40 gives 41 to 44. A header of the
        // form [-KEY] gets an empty key, so it stays in the text, but the values below it count
        // for no named key.
        const std::size_t keyBegin = static_cast<std::size_t>(content.data() - m_strText.data()) + 1;
        const bool deleted = content.substr(1).starts_with('-');
        const std::size_t keyEnd = deleted ? keyBegin : keyBegin + content.size() - 2;
        m_sections.push_back({ span, { keyBegin, keyEnd }, m_entries.size() });
        return;
    }
    const RegistryValueLine value = ParseValueLine(content);
    if (value.kind == RegistryValueLine::Kind::Bad)
        return m_problems.push_back({ lineNumber, value.problem });
    if (m_sections.empty())
        return m_problems.push_back({ lineNumber, TR_NOOP("Registry", "a value before the first key") });
    // A Named line has a name but data that is not understood; it is kept as text and can still be
    // replaced by name.
    const bool understood = value.kind == RegistryValueLine::Kind::Understood;
    m_entries.push_back({ span, understood ? Entry::Kind::Understood : Entry::Kind::Named });
}

// Blank and comment lines that follow one another in one section are one entry.
void RegistryFile::AddOther(Span span)
{
    const bool inThisSection = m_sections.empty() || m_sections.back().first < m_entries.size();
    // Only neighbours in the text as read are joined. A line left out as a problem leaves a gap
    // that keeps the runs around it apart, or it would come back with them. Added lines need their
    // own test: in a text of 100 bytes, a run ending at 100 seems to touch an added line beginning
    // at 100, yet they lie in two strings.
    if (inThisSection && !m_entries.empty() && m_entries.back().kind == Entry::Kind::Other
        && !IsAdded(m_entries.back().span) && !IsAdded(span) && m_entries.back().span.end == span.begin) {
        m_entries.back().span.end = span.end;
        return;
    }
    m_entries.push_back({ span, Entry::Kind::Other });
}

// The size of m_strText tells the two strings apart, so it must not change while spans exist. A
// view into m_strAdded is good only until the next Add, which may move that string's memory.
std::string_view RegistryFile::TextOf(Span span) const
{
    const std::size_t length = span.end - span.begin;
    if (IsAdded(span))
        return std::string_view(m_strAdded).substr(span.begin - m_strText.size(), length);
    return std::string_view(m_strText).substr(span.begin, length);
}

RegistryFile::Span RegistryFile::Add(std::string_view lines)
{
    const std::size_t begin = m_strText.size() + m_strAdded.size();
    m_strAdded += lines;
    return { begin, begin + lines.size() };
}

std::string_view RegistryFile::KeyOf(const Section& section) const { return TextOf(section.key); }

RegistryFile::EntryRange RegistryFile::EntriesOf(std::size_t section) const
{
    const std::size_t end = section + 1 < m_sections.size() ? m_sections[section + 1].first : m_entries.size();
    return { m_sections[section].first, end };
}

// The entries of the last section, or of the preamble when there is none.
RegistryFile::EntryRange RegistryFile::LastEntries() const
{
    return m_sections.empty() ? EntryRange { 0, m_entries.size() } : EntriesOf(m_sections.size() - 1);
}

std::string RegistryFile::ParsedName(const Entry& entry) const
{
    return ParseValueLine(Trim(LogicalLine(TextOf(entry.span)))).name;
}

// However its line is spelled: the name's case, "HEX:", blanks, continuation lines.
bool RegistryFile::Holds(const Entry& entry, const Value& value) const
{
    return entry.kind == Entry::Kind::Understood
        && ParseValueLine(Trim(LogicalLine(TextOf(entry.span)))).value == value;
}

bool RegistryFile::EndsWithBlankLine() const
{
    const EntryRange last = LastEntries();
    if (last.begin == last.end)
        return false;
    const Entry& entry = m_entries[last.end - 1];
    return entry.kind == Entry::Kind::Other && IsBlank(LastLineOf(TextOf(entry.span)));
}

std::string RegistryFile::Line(std::string_view content, std::string_view end) const
{
    return std::string(content) + std::string(end.empty() ? m_strLineEnd : end);
}

std::string RegistryFile::Serialise() const
{
    std::string text;
    Serialise([&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

bool RegistryFile::Serialise(const TextSink& write) const
{
    const auto put = [&](std::string_view piece) { return m_bUtf16 ? write(Utf8ToUtf16Le(piece)) : write(piece); };
    // Only the last line of a file may lack its end, and gets one when something follows it.
    bool ended = true;
    const auto putLines = [&](std::string_view lines) {
        // When a key is added after a last line without an end, this supplies the end first; the
        // blank line put before the key would otherwise do no more than end that line.
        if (!ended && !put(m_strLineEnd))
            return false;
        ended = !LineEndOf(lines).empty();
        return put(lines);
    };
    if (m_bUtf16 && !write(kUtf16ByteOrderMark))
        return false;
    if (m_bByteOrderMark && !put(kByteOrderMark))
        return false;
    if (!putLines(m_strSignatureLine.empty() ? Line(kSignature) : m_strSignatureLine))
        return false;
    std::size_t section = 0;
    // Goes one past the last entry to reach headers with nothing below them at the end of the
    // file. The inner loop takes several empty sections that share one index.
    for (std::size_t index = 0; index <= m_entries.size(); ++index) {
        for (; section < m_sections.size() && m_sections[section].first == index; ++section) {
            if (!putLines(TextOf(m_sections[section].header)))
                return false;
        }
        if (index < m_entries.size() && !putLines(TextOf(m_entries[index].span)))
            return false;
    }
    return true;
}

bool RegistryFile::HasKey(std::string_view key) const
{
    // The backslash keeps a longer neighbour from matching: A\B exists through [A\B\C] but not
    // through [A\BC].
    const std::string below = std::string(key) + "\\";
    return std::ranges::any_of(m_sections, [&](const Section& section) {
        const std::string_view name = KeyOf(section);
        return !name.empty() && (EqualNoCase(name, key) || StartsWithNoCase(name, below));
    });
}

RegistryFile::Values RegistryFile::ValuesOf(std::string_view key) const
{
    Values values;
    for (std::size_t section = 0; section < m_sections.size(); ++section) {
        if (!EqualNoCase(KeyOf(m_sections[section]), key))
            continue;
        const EntryRange range = EntriesOf(section);
        for (std::size_t index = range.begin; index < range.end; ++index) {
            const Entry& entry = m_entries[index];
            if (entry.kind == Entry::Kind::Other)
                continue;
            RegistryValueLine line = ParseValueLine(Trim(LogicalLine(TextOf(entry.span))));
            // A later line that is not understood still overrides: when a dword named A is
            // followed by a string named A, the result has no A, rather than the outdated number.
            if (entry.kind == Entry::Kind::Understood)
                values.insert_or_assign(std::move(line.name), std::move(line.value));
            else
                values.erase(line.name);
        }
    }
    return values;
}

// A section below the key, enough for HasKey, does not count here: the key still gets a header of
// its own.
void RegistryFile::AddKey(std::string_view key)
{
    if (std::ranges::any_of(m_sections, [&](const Section& section) { return EqualNoCase(KeyOf(section), key); }))
        return;
    m_bChanged = true;
    // The blank line is added before the new section is, so it belongs to the section above.
    if (!EndsWithBlankLine())
        AddOther(Add(Line("")));
    const Span header = Add(Line("[" + std::string(key) + "]"));
    const Span name { header.begin + 1, header.begin + 1 + key.size() };
    m_sections.push_back({ header, name, m_entries.size() });
    m_entries.push_back({ Add(Line("")), Entry::Kind::Other });
}

std::size_t RegistryFile::LastSectionOf(std::string_view key)
{
    // AddKey makes sure that a section matches, without which the search would run past the front.
    // Searching from the end finds the last of several, so no later section can override a value
    // put there.
    AddKey(key);
    std::size_t section = m_sections.size();
    while (!EqualNoCase(KeyOf(m_sections[--section]), key)) { }
    return section;
}

// The entry joins `section`; every later section, an empty one starting at `at` included, moves.
void RegistryFile::InsertEntry(std::size_t section, std::size_t at, Entry entry)
{
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), entry);
    for (std::size_t later = section + 1; later < m_sections.size(); ++later)
        ++m_sections[later].first;
}

void RegistryFile::EraseEntry(std::size_t section, std::size_t at)
{
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t later = section + 1; later < m_sections.size(); ++later)
        --m_sections[later].first;
}

// Replaces the first value of that name, unless it holds that value already, and drops any later
// duplicate, which would override it.
bool RegistryFile::ReplaceValue(std::string_view key, const std::string& name, const Value& value)
{
    bool replaced = false;
    for (std::size_t section = 0; section < m_sections.size(); ++section) {
        if (!EqualNoCase(KeyOf(m_sections[section]), key))
            continue;
        // The end is asked for anew each time because EraseEntry moves it. With entries A, A, B
        // and the name A, the first is kept or rewritten, the second is erased at index 1, and B,
        // now at 1, is looked at next.
        for (std::size_t index = m_sections[section].first; index < EntriesOf(section).end;) {
            Entry& entry = m_entries[index];
            if (entry.kind == Entry::Kind::Other || !EqualNoCase(ParsedName(entry), name)) {
                ++index;
            } else if (replaced) {
                EraseEntry(section, index);
                m_bChanged = true;
            } else {
                if (!Holds(entry, value)) {
                    // The new line is built as a string of its own before Add runs, since the old
                    // text may lie in m_strAdded, which Add enlarges.
                    const std::string_view old = TextOf(entry.span);
                    entry = { Add(Line(FormatValueLine(name, value), LineEndOf(LastLineOf(old)))),
                        Entry::Kind::Understood };
                    m_bChanged = true;
                }
                ++index;
                replaced = true;
            }
        }
    }
    // True also when nothing had to change, so that SetValue does not add a second line.
    return replaced;
}

void RegistryFile::SetValue(std::string_view key, const std::string& name, const Value& value)
{
    if (ReplaceValue(key, name, value))
        return;
    const std::size_t section = LastSectionOf(key);
    const EntryRange range = EntriesOf(section);
    // The value goes after the section's last one and before the blanks and comments that close
    // it: with a value at 3, a blank at 4 and the range ending at 5, it is inserted at 4. In a
    // section without values it goes right under the header.
    std::size_t at = range.end;
    while (at > range.begin && m_entries[at - 1].kind == Entry::Kind::Other)
        --at;
    InsertEntry(section, at, { Add(Line(FormatValueLine(name, value))), Entry::Kind::Understood });
    m_bChanged = true;
}
