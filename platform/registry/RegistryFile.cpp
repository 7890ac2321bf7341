#include "platform/registry/RegistryFile.h"

#include "platform/core/AppIdentity.h"
#include "platform/registry/FileLock.h"
#include "platform/registry/FileTarget.h"
#include "platform/registry/RegistrySyntax.h"
#include "platform/registry/TextEncoding.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

namespace {

constexpr std::string_view kSignature = "Windows Registry Editor Version 5.00";
// The 8-bit export of older registry editors, with the same value lines.
constexpr std::string_view kOldSignature = "REGEDIT4";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16ByteOrderMark = "\xFF\xFE";
constexpr std::string_view kDamagedCopyLabel = "bad";

// Each line keeps its own end, so that a file of mixed line ends comes back as it was.
std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const auto end = newline == std::string_view::npos ? text.size() : newline + 1;
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

// "\r\n", "\n", or nothing for a last line without an end.
std::string_view LineEndOf(std::string_view line)
{
    if (!line.ends_with('\n'))
        return {};
    return line.ends_with("\r\n") ? line.substr(line.size() - 2) : line.substr(line.size() - 1);
}

bool IsBlank(std::string_view line) { return Trim(line).empty(); }

// Long values are exported over several lines, each but the last ending in a backslash.
bool EndsWithContinuation(std::string_view line) { return IsValueLine(line) && TrimRight(line).ends_with('\\'); }

void WarnOnce(const std::string& message)
{
    static std::set<std::string> s_warnings;
    if (s_warnings.insert(message).second)
        std::fprintf(stderr, "%s\n", message.c_str());
}

void WarnOnce(const std::string& path, const std::vector<RegistryFile::Problem>& problems)
{
    const RegistryFile::Problem& first = problems.front();
    std::string message = AppIdentity::Current().name + ": the registry file " + path + " cannot be read at line "
        + std::to_string(first.line) + " (" + first.reason + ")";
    if (problems.size() > 1)
        message += " nor at " + std::to_string(problems.size() - 1) + " more line(s)";
    message += "; what cannot be read is ignored, and a copy of the file is kept before it is next written";
    WarnOnce(message);
}

void WarnNotRegular(const std::string& path)
{
    WarnOnce(AppIdentity::Current().name + ": the registry file " + path
        + " is not a regular file; the settings there cannot be read, and will not be saved");
}

// The file that a read or a save of `path` really uses; empty, after a warning, when it must
// never be opened or replaced.
std::string UsableTarget(const std::string& path)
{
    const FileTarget target = ResolveFileTarget(path);
    if (target.kind != FileTarget::Kind::NotRegular)
        return target.path;
    WarnNotRegular(path);
    return {};
}

bool IsSignature(std::string_view line) { return line == kSignature || line == kOldSignature; }

bool KeepDamagedCopy(const FileFolder& folder, std::string_view text)
{
    const std::string& path = folder.FilePath();
    const std::string copy = KeepCopy(folder, kDamagedCopyLabel, text);
    if (copy.empty())
        return false;
    std::fprintf(stderr, "%s: kept a copy of the damaged registry file %s as %s before rewriting it\n",
        AppIdentity::Current().name.c_str(), path.c_str(), copy.c_str());
    return true;
}

// A file that its owner made read-only is not to be changed, even where the folder would allow it.
bool MayReplaceSaying(const FileFolder& folder)
{
    if (MayReplace(folder))
        return true;
    std::fprintf(stderr, "%s: the registry file %s is read-only; the settings are not saved\n",
        AppIdentity::Current().name.c_str(), folder.FilePath().c_str());
    return false;
}

bool TookLockSaying(const FileLock& lock, const FileFolder& folder)
{
    if (lock.IsLocked())
        return true;
    if (lock.IsHeldElsewhere())
        std::fprintf(stderr,
            "%s: another program has held the lock %s on the registry file %s for more than %lld s; "
            "the settings are not saved\n",
            AppIdentity::Current().name.c_str(), lock.LockPath().c_str(), folder.FilePath().c_str(),
            static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(FileLock::kLongestWait).count()));
    return false;
}

} // namespace

RegistryFile RegistryFile::Parse(std::string_view text)
{
    RegistryFile file;
    std::string decoded;
    const std::vector<std::string> lines = SplitLines(file.TakeEncoding(text, decoded));
    if (!lines.empty() && !LineEndOf(lines[0]).empty())
        file.m_strLineEnd = LineEndOf(lines[0]);
    if (file.m_bUtf16 && text.size() % 2 != 0)
        file.m_problems.push_back({ static_cast<int>(lines.size()), "a UTF-16 file that ends in half a character" });
    // A file of blank lines is an empty registry; its spaces are kept all the same.
    if (std::ranges::all_of(lines, IsBlank)) {
        for (const std::string& line : lines)
            file.m_preamble.push_back({ .lines = { line } });
        return file;
    }
    std::size_t next = 0;
    if (IsSignature(Trim(lines[0]))) {
        file.m_strSignatureLine = lines[0];
        next = 1;
    } else
        file.m_problems.push_back({ 1, "the first line is not \"" + std::string(kSignature) + "\"" });
    while (next < lines.size()) {
        const int lineNumber = static_cast<int>(next) + 1;
        std::vector<std::string> physical { lines[next++] };
        std::string logical = physical.back();
        while (EndsWithContinuation(logical) && next < lines.size()) {
            logical = TrimRight(logical);
            logical.pop_back();
            physical.push_back(lines[next++]);
            logical += TrimLeft(physical.back());
        }
        file.ParseLine(logical, std::move(physical), lineNumber);
    }
    return file;
}

// Notes the encoding and the byte-order mark, and gives the text as UTF-8 without the mark.
std::string_view RegistryFile::TakeEncoding(std::string_view text, std::string& decoded)
{
    if (text.starts_with(kUtf16ByteOrderMark)) {
        m_bUtf16 = true;
        decoded = Utf16LeToUtf8(text.substr(kUtf16ByteOrderMark.size()));
        text = decoded;
    }
    if (text.starts_with(kByteOrderMark)) {
        m_bByteOrderMark = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}

void RegistryFile::ParseLine(const std::string& text, std::vector<std::string> lines, int lineNumber)
{
    const std::string_view content = Trim(text);
    if (content.empty() || content.starts_with(';')) {
        CurrentEntries().push_back({ .lines = std::move(lines) });
        return;
    }
    if (content.starts_with('[')) {
        if (!content.ends_with(']'))
            return m_problems.push_back({ lineNumber, "a key without its closing bracket" });
        const std::string_view key = content.substr(1, content.size() - 2);
        m_sections.push_back({ lines.front(), key.starts_with('-') ? std::string() : std::string(key), {} });
        return;
    }
    RegistryValueLine value = ParseValueLine(content);
    if (value.kind == RegistryValueLine::Kind::Bad)
        return m_problems.push_back({ lineNumber, value.problem });
    if (m_sections.empty())
        return m_problems.push_back({ lineNumber, "a value before the first key" });
    const bool understood = value.kind == RegistryValueLine::Kind::Understood;
    CurrentEntries().push_back({ std::move(lines), true, std::move(value.name), understood, std::move(value.value) });
}

std::vector<RegistryFile::Entry>& RegistryFile::CurrentEntries()
{
    return m_sections.empty() ? m_preamble : m_sections.back().entries;
}

bool RegistryFile::EndsWithBlankLine() const
{
    const std::vector<Entry>& entries = m_sections.empty() ? m_preamble : m_sections.back().entries;
    return !entries.empty() && std::ranges::all_of(entries.back().lines, IsBlank);
}

std::string RegistryFile::Line(std::string_view content, std::string_view end) const
{
    return std::string(content) + std::string(end.empty() ? m_strLineEnd : end);
}

std::string RegistryFile::Serialise() const
{
    std::string text = m_bByteOrderMark ? std::string(kByteOrderMark) : std::string();
    // Only the last line of a file may lack its end, and gets one when something follows it.
    bool ended = true;
    const auto appendLine = [&](std::string_view line) {
        if (!ended)
            text += m_strLineEnd;
        text += line;
        ended = !LineEndOf(line).empty();
    };
    const auto appendEntries = [&](const std::vector<Entry>& entries) {
        for (const Entry& entry : entries)
            std::ranges::for_each(entry.lines, appendLine);
    };
    appendLine(m_strSignatureLine.empty() ? Line(kSignature) : m_strSignatureLine);
    appendEntries(m_preamble);
    for (const Section& section : m_sections) {
        appendLine(section.header);
        appendEntries(section.entries);
    }
    return m_bUtf16 ? std::string(kUtf16ByteOrderMark) + Utf8ToUtf16Le(text) : text;
}

bool RegistryFile::HasKey(std::string_view key) const
{
    const std::string below = std::string(key) + "\\";
    return std::ranges::any_of(m_sections, [&](const Section& section) {
        return !section.key.empty() && (EqualNoCase(section.key, key) || StartsWithNoCase(section.key, below));
    });
}

RegistryFile::Values RegistryFile::ValuesOf(std::string_view key) const
{
    Values values;
    for (const Section& section : m_sections) {
        if (!EqualNoCase(section.key, key))
            continue;
        for (const Entry& entry : section.entries) {
            if (entry.understood)
                values.insert_or_assign(entry.name, entry.value);
            else if (entry.named)
                values.erase(entry.name);
        }
    }
    return values;
}

void RegistryFile::AddKey(std::string_view key)
{
    if (std::ranges::any_of(m_sections, [&](const Section& section) { return EqualNoCase(section.key, key); }))
        return;
    if (!EndsWithBlankLine())
        CurrentEntries().push_back({ .lines = { Line("") } });
    m_sections.push_back({ Line("[" + std::string(key) + "]"), std::string(key), { { .lines = { Line("") } } } });
}

RegistryFile::Section& RegistryFile::LastSectionOf(std::string_view key)
{
    AddKey(key);
    const auto last = std::ranges::find_if(
        m_sections.rbegin(), m_sections.rend(), [&](const Section& section) { return EqualNoCase(section.key, key); });
    return *last;
}

// Replaces the first value of that name and drops any later duplicate, which would override it.
bool RegistryFile::ReplaceValue(std::string_view key, const std::string& name, const Value& value)
{
    bool replaced = false;
    for (Section& section : m_sections) {
        if (!EqualNoCase(section.key, key))
            continue;
        std::vector<Entry>& entries = section.entries;
        for (auto entry = entries.begin(); entry != entries.end();) {
            if (!entry->named || !EqualNoCase(entry->name, name)) {
                ++entry;
            } else if (replaced) {
                entry = entries.erase(entry);
            } else {
                std::string line = Line(FormatValueLine(name, value), LineEndOf(entry->lines.back()));
                *entry++ = { { std::move(line) }, true, name, true, value };
                replaced = true;
            }
        }
    }
    return replaced;
}

void RegistryFile::SetValue(std::string_view key, const std::string& name, const Value& value)
{
    if (ReplaceValue(key, name, value))
        return;
    std::vector<Entry>& entries = LastSectionOf(key).entries;
    const auto lastNamed = std::ranges::find_if(entries.rbegin(), entries.rend(), &Entry::named);
    entries.insert(lastNamed.base(), { { Line(FormatValueLine(name, value)) }, true, name, true, value });
}

ReadResult RegistryFile::Load(const std::string& path, RegistryFile& file)
{
    const std::string target = UsableTarget(path);
    if (target.empty())
        return ReadResult::NotRegular;
    std::string text;
    const ReadResult result = ReadWholeFile(target, text);
    if (result == ReadResult::NotRegular)
        WarnNotRegular(path);
    if (result != ReadResult::Read)
        return result;
    file = Parse(text);
    if (!file.m_problems.empty())
        WarnOnce(path, file.m_problems);
    return result;
}

bool RegistryFile::CanWrite(const std::string& path)
{
    const std::string target = UsableTarget(path);
    if (target.empty() || !PrepareDirectoryOfFile(target))
        return false;
    const FileFolder folder(target);
    return folder.IsOpen() && MayReplaceSaying(folder) && FileLock::CanOpen(folder);
}

bool RegistryFile::Update(const std::string& linkOrPath, const std::function<void(RegistryFile&)>& change)
{
    const std::string path = UsableTarget(linkOrPath);
    if (path.empty() || !PrepareDirectoryOfFile(path))
        return false;
    const FileFolder folder(path);
    if (!folder.IsOpen())
        return false;
    const FileLock lock(folder);
    if (!TookLockSaying(lock, folder) || !MayReplaceSaying(folder))
        return false;
    std::string text;
    const ReadResult read = ReadWholeFile(path, text);
    if (read != ReadResult::Read && read != ReadResult::Missing)
        return false;
    RegistryFile file = Parse(text);
    const std::string unchanged = file.Serialise();
    change(file);
    const std::string changed = file.Serialise();
    if (changed == unchanged)
        return true;
    if (!file.m_problems.empty()) {
        WarnOnce(path, file.m_problems);
        if (!KeepDamagedCopy(folder, text))
            return false;
    }
    RemoveStaleTemporaries(folder);
    return ReplaceFileAtomically(folder, changed);
}
