#pragma once

#include "platform/registry/AtomicFile.h"
#include "platform/registry/RegistryValue.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The registry's text file in the registry export format, in memory and on disk. Exports of
// registry editors are read too: UTF-16LE with a byte-order mark, or 8-bit under "REGEDIT4".
// A rewrite keeps the encoding, the first line and each line's own end; lines that are added
// end as the first line does.
//
// Parsing keeps every line that is not changed later exactly as it was read (other keys,
// strings, comments, long values split over several lines), so rewriting the file touches
// only the values that were set. Lines that cannot be read are reported and left out.
// Key and value names compare without regard to ASCII case, as the registry's do.
class RegistryFile {
public:
    using Value = RegistryValue;
    using Values = RegistryValues;

    struct Problem {
        int line { 0 };
        std::string reason;
    };

    static RegistryFile Parse(std::string_view text);
    std::string Serialise() const;
    const std::vector<Problem>& Problems() const { return m_problems; }

    // A key exists when it has a section of its own or a section below it.
    bool HasKey(std::string_view key) const;
    // The values of the key that this file understands (binary, hex(n) and dword data).
    Values ValuesOf(std::string_view key) const;
    void AddKey(std::string_view key);
    void SetValue(std::string_view key, const std::string& name, const Value& value);

    // Paths are followed through symbolic links to the file they name; one that is not a
    // regular file is reported on stderr once, and is neither read nor replaced.

    // Reads and parses the file; unreadable lines are reported on stderr once per process.
    static ReadResult Load(const std::string& path, RegistryFile& file);
    // Creates the file's directory and proves that the file can be locked and replaced there,
    // and that it is not read-only.
    static bool CanWrite(const std::string& path);
    // Under an exclusive lock: reads the file, once, afresh, applies `change` and replaces the
    // file atomically, keeping a copy of a damaged file first; a change that changes nothing
    // leaves the file alone, damaged or not. False when any step failed, when another process held the lock for longer
    // than FileLock::kLongestWait, or when the file is read-only; the file then stays as it was.
    static bool Update(const std::string& path, const std::function<void(RegistryFile&)>& change);

private:
    // Lines are kept as read, each with its own end.
    struct Entry {
        std::vector<std::string> lines;
        bool named { false };
        std::string name {};
        bool understood { false };
        Value value {};
    };

    struct Section {
        std::string header;
        std::string key;
        std::vector<Entry> entries;
    };

    std::string_view TakeEncoding(std::string_view text, std::string& decoded);
    void ParseLine(const std::string& text, std::vector<std::string> lines, int lineNumber);
    std::vector<Entry>& CurrentEntries();
    bool EndsWithBlankLine() const;
    Section& LastSectionOf(std::string_view key);
    bool ReplaceValue(std::string_view key, const std::string& name, const Value& value);

    // A line of ours, ending in `end`, or as the file's first line does.
    std::string Line(std::string_view content, std::string_view end = {}) const;

    bool m_bUtf16 { false };
    bool m_bByteOrderMark { false };
    // The first line as read, its end included; empty for a file that had none.
    std::string m_strSignatureLine;
    std::string m_strLineEnd { "\n" };
    std::vector<Entry> m_preamble;
    std::vector<Section> m_sections;
    std::vector<Problem> m_problems;
};
