#pragma once

#include "platform/files/AtomicFile.h"
#include "platform/registry/RegistryValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The registry's text file in the registry export format, in memory (RegistryStorage keeps it on
// disk). Exports of
// registry editors are read too: UTF-16LE with a byte-order mark, or 8-bit under "REGEDIT4".
// A rewrite keeps the encoding, the first line and each line's own end; lines that are added
// end as the first line does.
//
// Parsing keeps every line that is not changed later exactly as it was read (other keys,
// strings, comments, long values split over several lines), so rewriting the file touches
// only the values that were set, and a value set to what its line already gives, however
// spelled, changes nothing. Lines that cannot be read are reported and left out.
// Key and value names compare without regard to ASCII case, as the registry's do.
//
// The text is held once, as read; the file's lines are places in it, so that a large file
// needs little more memory than its own size to be read, changed and written.
class RegistryFile {
public:
    using Value = RegistryValue;
    using Values = RegistryValues;

    struct Problem {
        int line { 0 };
        std::string reason;
    };

    static RegistryFile Parse(std::string text);
    std::string Serialise() const;
    // Hands the file's bytes to `write` a piece at a time; stops and gives false when it does.
    bool Serialise(const TextSink& write) const;
    const std::vector<Problem>& Problems() const { return m_problems; }

    // A key exists when it has a section of its own or a section below it.
    bool HasKey(std::string_view key) const;
    // The values of the key that this file understands (binary, hex(n) and dword data).
    Values ValuesOf(std::string_view key) const;
    void AddKey(std::string_view key);
    void SetValue(std::string_view key, const std::string& name, const Value& value);

    // Whether SetValue or AddKey changed the file's text.
    bool IsChanged() const { return m_bChanged; }
    // The text as it was read, to keep a copy of.
    std::string_view AsRead() const { return m_bUtf16 ? std::string_view(m_strRead) : std::string_view(m_strText); }

private:
    // Where a stretch of lines lies: in the text as read, or beyond its end in the lines added
    // since, counted on from the text's size.
    struct Span {
        std::size_t begin { 0 };
        std::size_t end { 0 };
    };

    // A value line with its continuation lines, or a run of blank and comment lines.
    struct Entry {
        enum class Kind : std::uint8_t { Other, Named, Understood };
        Span span;
        Kind kind { Kind::Other };
    };

    // A key's header line; its entries run from `first` to the next section's first.
    struct Section {
        Span header;
        Span key;
        std::size_t first { 0 };
    };

    struct EntryRange {
        std::size_t begin;
        std::size_t end;
    };

    void TakeText(std::string text);
    void ParseLines(std::string_view body);
    void ParseLine(std::string_view text, Span span, int lineNumber);
    void AddOther(Span span);
    bool IsAdded(Span span) const { return span.begin >= m_strText.size(); }
    std::string_view TextOf(Span span) const;
    Span Add(std::string_view lines);
    std::string_view KeyOf(const Section& section) const;
    EntryRange EntriesOf(std::size_t section) const;
    EntryRange LastEntries() const;
    std::string ParsedName(const Entry& entry) const;
    // Whether the entry's line gives exactly that type and those bytes.
    bool Holds(const Entry& entry, const Value& value) const;
    bool EndsWithBlankLine() const;
    std::size_t LastSectionOf(std::string_view key);
    void InsertEntry(std::size_t section, std::size_t at, Entry entry);
    void EraseEntry(std::size_t section, std::size_t at);
    bool ReplaceValue(std::string_view key, const std::string& name, const Value& value);
    // A line of ours, ending in `end`, or as the file's first line does.
    std::string Line(std::string_view content, std::string_view end = {}) const;

    bool m_bUtf16 { false };
    bool m_bByteOrderMark { false };
    bool m_bChanged { false };
    // The text in UTF-8, the byte-order mark included; for a UTF-16 file, also as it was read.
    std::string m_strText;
    std::string m_strRead;
    std::string m_strAdded;
    // The first line as read, its end included; empty for a file that had none.
    std::string m_strSignatureLine;
    std::string m_strLineEnd { "\n" };
    // The preamble's entries come before the first section's.
    std::vector<Entry> m_entries;
    std::vector<Section> m_sections;
    std::vector<Problem> m_problems;
};
