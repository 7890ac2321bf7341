#pragma once

#include "platform/registry/AtomicFile.h"
#include "platform/registry/RegistryValue.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The registry's text file in the registry export format, in memory and on disk. Exports of
// registry editors are read too: UTF-16LE with a byte-order mark, or 8-bit under "REGEDIT4".
// A rewrite keeps the encoding, the first line and the line ends that the file was read with.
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
    // Creates the file's directory and proves that the file can be locked and replaced there.
    static bool CanWrite(const std::string& path);
    // Under an exclusive lock: reads the file afresh, applies `change` and replaces the file
    // atomically, keeping a copy of a damaged file first. False when any step failed; the
    // file then stays as it was.
    static bool Update(const std::string& path, const std::function<void(RegistryFile&)>& change);

private:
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

    bool m_bUtf16 { false };
    bool m_bByteOrderMark { false };
    std::string m_strSignature { "Windows Registry Editor Version 5.00" };
    bool m_bCrLf { false };
    std::vector<Entry> m_preamble;
    std::vector<Section> m_sections;
    std::vector<Problem> m_problems;
};
