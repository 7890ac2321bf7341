/*
 * Parses, edits and rewrites a registry export in text form, keeping the comments and values it
 * does not interpret. Parse joins continued lines and files each under the preamble or the latest
 * section; lines it cannot read are left out of the model and recorded as problems. Lookups and
 * edits then work on the sections without regard to case. Update runs the whole cycle under a
 * lock: read, parse, copy a damaged original aside, apply the change and replace the file by a
 * rename. Load takes no lock and relies on that rename to see a whole file.
 */
#include "platform/RegistryFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kSignature = "Windows Registry Editor Version 5.00";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kHexDigits = "0123456789abcdef";
// ReplaceFile builds its temporary names from this infix and the length below, and
// RemoveStaleTemporaries finds leftovers by the same two, so both must keep using them.
constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryUniqueLength = 6;
constexpr std::size_t kDwordDigits = 8;
constexpr int kMaxCopyAttempts = 100;

// std::tolower is undefined for negative values other than EOF, so a char that may be signed goes
// through unsigned char first.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EqualNoCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, [](char a, char b) { return Lower(a) == Lower(b); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view TrimLeft(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

int HexDigit(char c)
{
    const auto position = kHexDigits.find(Lower(c));
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

// Reads 1 to `maxDigits` hexadecimal digits making up the whole of `text`.
bool ParseHexNumber(std::string_view text, std::size_t maxDigits, DWORD& number)
{
    // Callers allow at most eight digits, which just fill a 32-bit DWORD, so the sum below cannot
    // overflow.
    if (text.empty() || text.size() > maxDigits)
        return false;
    number = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return false;
        number = number * 16 + static_cast<DWORD>(digit);
    }
    return true;
}

// "cd,cc,6c,40"; nothing at all is a value of zero bytes.
bool ParseHexBytes(std::string_view text, std::vector<BYTE>& bytes)
{
    text = Trim(text);
    while (!text.empty()) {
        const auto comma = text.find(',');
        DWORD byte = 0;
        // Without a further comma, substr takes the rest of the text. An empty piece is not a
        // number, so "cd,,40" is rejected.
        if (!ParseHexNumber(Trim(text.substr(0, comma)), 2, byte))
            return false;
        bytes.push_back(static_cast<BYTE>(byte));
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
        // A trailing comma promises another byte, so "cd," is an error although an empty text is
        // not.
        if (Trim(text).empty())
            return false;
    }
    return true;
}

// Reads a quoted name or string with its \\ and \" escapes, and consumes it from `text`.
bool ReadQuoted(std::string_view& text, std::string& result)
{
    // Starts at 1 because callers have already checked for the opening quote. If no closing quote
    // follows, `text` is left unconsumed, though `result` may already hold characters.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            text.remove_prefix(i + 1);
            return true;
        }
        // The backslash is dropped and the character after it taken literally, so an escaped quote
        // does not end the string.
        if (text[i] == '\\' && i + 1 < text.size())
            ++i;
        result += text[i];
    }
    return false;
}

std::string Quote(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Reads `"name"=` or `@=` and leaves the data in `text`.
bool ParseName(std::string_view& text, std::string& name)
{
    // The default value, written @, leaves `name` empty, and FormatValue turns an empty name back
    // into @.
    if (text.starts_with('@'))
        text.remove_prefix(1);
    else if (!text.starts_with('"') || !ReadQuoted(text, name))
        return false;
    text = TrimLeft(text);
    if (!text.starts_with('='))
        return false;
    text.remove_prefix(1);
    return true;
}

// The outcome of reading a value's data: Understood carries a type and bytes, Kept marks a
// well-formed value whose lines are preserved only, and Bad carries the reason that ParseLine
// records as a problem.
struct Data {
    enum class Kind { Understood, Kept, Bad } kind;
    RegistryFile::Value value;
    std::string reason;
};

Data Bad(std::string reason) { return { Data::Kind::Bad, {}, std::move(reason) }; }

Data ParseHexData(DWORD type, std::string_view text)
{
    Data data { Data::Kind::Understood, { type, {} }, {} };
    return ParseHexBytes(text, data.value.data) ? data : Bad("bad hexadecimal bytes");
}

Data ParseDword(std::string_view text)
{
    DWORD number = 0;
    if (!ParseHexNumber(Trim(text), kDwordDigits, number))
        return Bad("a bad dword number");
    std::vector<BYTE> bytes;
    // Bytes are stored lowest first: dword:0000001f becomes 1f 00 00 00, and FormatData puts them
    // together again from the highest down.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<BYTE>(number >> shift));
    return { Data::Kind::Understood, { REG_DWORD, bytes }, {} };
}

Data ParseTypedHex(std::string_view text)
{
    // The text starts just after "hex(", so "hex(2):41,00" arrives as "2):41,00"; the type is 2
    // and the bytes begin two characters past the bracket.
    const auto close = text.find("):");
    DWORD type = 0;
    if (close == std::string_view::npos || !ParseHexNumber(text.substr(0, close), kDwordDigits, type))
        return Bad("a bad hex(type) prefix");
    return ParseHexData(type, text.substr(close + 2));
}

// Strings and deletion marks are kept as they are but not offered as values.
Data ParseData(std::string_view text)
{
    text = Trim(text);
    if (text == "-")
        return { Data::Kind::Kept, {}, {} };
    if (text.starts_with('"')) {
        // The content is read only to check that the string closes and that nothing follows it.
        std::string ignored;
        if (ReadQuoted(text, ignored) && Trim(text).empty())
            return { Data::Kind::Kept, {}, {} };
        return Bad("an unfinished string");
    }
    if (StartsWithNoCase(text, "hex:"))
        return ParseHexData(REG_BINARY, text.substr(4));
    if (StartsWithNoCase(text, "hex("))
        return ParseTypedHex(text.substr(4));
    if (StartsWithNoCase(text, "dword:"))
        return ParseDword(text.substr(6));
    return Bad("an unknown kind of value");
}

std::string FormatHex(DWORD number, std::size_t minDigits)
{
    std::string digits;
    // Digits are put in front, lowest first, and padded with zeros: 0x1f with eight digits gives
    // 0000001f, and zero with a minimum of one gives 0.
    for (; number != 0 || digits.size() < minDigits; number /= 16)
        digits.insert(digits.begin(), kHexDigits[number % 16]);
    return digits;
}

std::string FormatData(const RegistryFile::Value& value)
{
    // A REG_DWORD that does not hold exactly four bytes is written in the typed hex form below
    // instead, which keeps its bytes as they are.
    if (value.type == REG_DWORD && value.data.size() == 4) {
        DWORD number = 0;
        for (int i = 3; i >= 0; --i)
            number = (number << 8) | value.data[i];
        return "dword:" + FormatHex(number, kDwordDigits);
    }
    std::string text = value.type == REG_BINARY ? "hex:" : "hex(" + FormatHex(value.type, 1) + "):";
    for (std::size_t i = 0; i < value.data.size(); ++i)
        text += (i ? "," : "") + FormatHex(value.data[i], 2);
    return text;
}

std::string FormatValue(const std::string& name, const RegistryFile::Value& value)
{
    return (name.empty() ? std::string("@") : Quote(name)) + "=" + FormatData(value);
}

std::vector<std::string> SplitLines(std::string_view text, bool& crLf)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            // Only the first line decides the line ending, since `lines` is empty only then.
            // Serialise uses that one ending throughout, so a file with mixed endings becomes
            // uniform.
            crLf = crLf || lines.empty();
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        // The last line may lack a newline; `end` is then the text's size, and the minimum keeps
        // the removal within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

bool IsBlank(std::string_view line) { return Trim(line).empty(); }

// Long values are exported over several lines, each but the last ending in a backslash.
bool EndsWithContinuation(std::string_view line) { return TrimRight(line).ends_with('\\'); }

bool IsValueLine(std::string_view line)
{
    const std::string_view content = TrimLeft(line);
    return content.starts_with('"') || content.starts_with('@');
}

void WarnOnce(const std::string& path, const std::vector<RegistryFile::Problem>& problems)
{
    // Keyed by the whole message, so repeated loads of an unchanged damaged file warn once, while
    // a different first problem or count warns again. `problems` must not be empty.
    static std::set<std::string> s_warnings;
    const RegistryFile::Problem& first = problems.front();
    std::string message = "gradix: the registry file " + path + " cannot be read at line "
        + std::to_string(first.line) + " (" + first.reason + ")";
    if (problems.size() > 1)
        message += " nor at " + std::to_string(problems.size() - 1) + " more line(s)";
    message += "; what cannot be read is ignored, and a copy of the file is kept before it is next written";
    if (s_warnings.insert(message).second)
        std::fprintf(stderr, "%s\n", message.c_str());
}

// Closes its file descriptor, which also releases any lock held through it.
class FileHandle {
public:
    explicit FileHandle(int descriptor)
        : m_nDescriptor(descriptor)
    {
    }
    ~FileHandle()
    {
        if (IsOpen())
            ::close(m_nDescriptor);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return m_nDescriptor >= 0; }
    int Get() const { return m_nDescriptor; }
    // Hands the descriptor over and leaves -1 behind, so that the destructor does not close it a
    // second time.
    int Release() { return std::exchange(m_nDescriptor, -1); }

private:
    int m_nDescriptor;
};

std::string DirectoryOfFile(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

RegistryFile::Status ReadText(const std::string& path, std::string& text)
{
    const FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // A missing file is told apart from an unreadable one because Update starts afresh from the
    // first but gives up on the second, rather than overwrite contents it could not read.
    if (!file.IsOpen())
        return errno == ENOENT || errno == ENOTDIR ? RegistryFile::Status::Missing : RegistryFile::Status::Failed;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0)
            return RegistryFile::Status::Read;
        if (count > 0)
            text.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return RegistryFile::Status::Failed;
    }
}

bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        // A write may take only part of the text, so the loop carries on with what is left.
        const ssize_t count = ::write(descriptor, text.data(), text.size());
        if (count > 0)
            text.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool CreateDirectoryOf(const std::string& path)
{
    const std::filesystem::path directory = DirectoryOfFile(path);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // The check on the directory itself decides, so one that already existed counts as success.
    return std::filesystem::is_directory(directory, error);
}

// The lock sits on a file of its own because ReplaceFile renames a new file over `path`; a lock on
// the old data file would not hold off a writer that opens the new one.
int OpenLockFile(const std::string& path) { return ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); }

bool LockExclusive(int descriptor)
{
    // Waits until the other holder lets go; a signal that interrupts the wait only starts it
    // again.
    while (::flock(descriptor, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

std::string Timestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    char text[32] = "";
    if (::localtime_r(&now, &local))
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// An older copy is never replaced: a later one gets a number after its time stamp.
bool KeepDamagedCopy(const std::string& path, std::string_view text)
{
    const std::string stem = path + ".bad-" + Timestamp();
    for (int attempt = 1; attempt <= kMaxCopyAttempts; ++attempt) {
        const std::string name = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        // O_EXCL makes the creation fail if the name is taken, with no gap between a check and the
        // creation.
        const FileHandle copy(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!copy.IsOpen() && errno == EEXIST)
            continue;
        if (!copy.IsOpen())
            return false;
        // An incomplete copy is removed and reported as a failure, which makes Update leave the
        // damaged original in place.
        if (!WriteAll(copy.Get(), text) || ::fsync(copy.Get()) != 0) {
            ::unlink(name.c_str());
            return false;
        }
        std::fprintf(stderr, "gradix: kept a copy of the damaged registry file %s as %s before rewriting it\n",
            path.c_str(), name.c_str());
        return true;
    }
    return false;
}

// Runs under the lock: any temporary file left then belongs to a writer that was killed.
void RemoveStaleTemporaries(const std::string& path)
{
    const std::string directory = DirectoryOfFile(path);
    // For a path without a slash, npos + 1 wraps to 0 and the whole path is taken as the file
    // name.
    const std::string prefix = path.substr(path.find_last_of('/') + 1) + std::string(kTemporaryInfix);
    DIR* listing = ::opendir(directory.c_str());
    if (!listing)
        return;
    while (const dirent* item = ::readdir(listing)) {
        const std::string_view name = item->d_name;
        // The exact length limits the removal to names that mkostemp could have made from this
        // path's template.
        if (name.starts_with(prefix) && name.size() == prefix.size() + kTemporaryUniqueLength)
            ::unlinkat(::dirfd(listing), item->d_name, 0);
    }
    ::closedir(listing);
}

// Syncs the directory so that the rename also survives a crash. A failure is not reported, as the
// new file is already in place.
void SyncDirectory(const std::string& directory)
{
    const FileHandle handle(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen())
        ::fsync(handle.Get());
}

// Writes the whole text to a new file beside `path` and renames it over `path`, so that
// readers see either the old file or the new one, whole, even if the writer is killed.
bool ReplaceFile(const std::string& path, std::string_view text)
{
    std::string temporary = path + std::string(kTemporaryInfix) + std::string(kTemporaryUniqueLength, 'X');
    // mkostemp overwrites the six X characters in place, so from here on `temporary` holds the
    // real name.
    FileHandle file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen())
        return false;
    struct stat existing {};
    // mkostemp creates the file for its owner only, so the permissions of the file being replaced
    // are copied over; the mask drops the file type bits.
    if (::stat(path.c_str(), &existing) == 0)
        ::fchmod(file.Get(), existing.st_mode & 07777);
    // The order matters: the contents must be written and synced before the rename makes them
    // visible. The close is checked too, since it can report a late write error.
    const bool replaced = WriteAll(file.Get(), text) && ::fsync(file.Get()) == 0 && ::close(file.Release()) == 0
        && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(DirectoryOfFile(path));
    return true;
}

} // namespace

bool RegistryFile::NameLess::operator()(std::string_view left, std::string_view right) const
{
    // Folds case as EqualNoCase does, so "Unit" and "UNIT" count as the same name.
    return std::ranges::lexicographical_compare(
        left, right, [](char a, char b) { return Lower(a) < Lower(b); });
}

RegistryFile RegistryFile::Parse(std::string_view text)
{
    RegistryFile file;
    if (text.starts_with(kByteOrderMark)) {
        file.m_bByteOrderMark = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    const std::vector<std::string> lines = SplitLines(text, file.m_bCrLf);
    // An empty or blank text is a new file and not a damaged one; Update depends on this when
    // `path` does not exist yet.
    if (std::ranges::all_of(lines, IsBlank))
        return file;
    std::size_t next = 0;
    // When the signature is absent, `next` stays 0, so the first line is still parsed as a key,
    // value or comment.
    if (Trim(lines[0]) == kSignature)
        next = 1;
    else
        file.m_problems.push_back({ 1, "the first line is not \"" + std::string(kSignature) + "\"" });
    while (next < lines.size()) {
        const int lineNumber = static_cast<int>(next) + 1;
        // `physical` keeps the lines as they were for writing back, while `logical` joins them for
        // parsing, without the backslashes and the indentation of the continued lines.
        std::vector<std::string> physical { lines[next++] };
        std::string logical = physical.back();
        while (IsValueLine(logical) && EndsWithContinuation(logical) && next < lines.size()) {
            logical = TrimRight(logical);
            logical.pop_back();
            physical.push_back(lines[next++]);
            logical += TrimLeft(physical.back());
        }
        file.ParseLine(logical, std::move(physical), lineNumber);
    }
    return file;
}

void RegistryFile::ParseLine(const std::string& text, std::vector<std::string> lines, int lineNumber)
{
    std::string_view content = Trim(text);
    if (content.empty() || content.starts_with(';')) {
        // Comments and blank lines become entries without a name, so they are written back in
        // their place.
        CurrentEntries().push_back({ .lines = std::move(lines) });
        return;
    }
    if (content.starts_with('[')) {
        if (!content.ends_with(']')) {
            m_problems.push_back({ lineNumber, "a key without its closing bracket" });
            return;
        }
        const std::string_view key = content.substr(1, content.size() - 2);
        // A deletion key such as [-Name] is stored with an empty key: its header and entries are
        // written back, but HasKey passes over it.
        m_sections.push_back({ lines.front(), key.starts_with('-') ? std::string() : std::string(key), {} });
        return;
    }
    std::string name;
    if (!ParseName(content, name)) {
        m_problems.push_back({ lineNumber, "neither a key nor a value" });
        return;
    }
    Data data = ParseData(content);
    if (data.kind == Data::Kind::Bad) {
        m_problems.push_back({ lineNumber, data.reason });
        return;
    }
    if (m_sections.empty()) {
        m_problems.push_back({ lineNumber, "a value before the first key" });
        return;
    }
    const bool understood = data.kind == Data::Kind::Understood;
    // Strings and deletion marks are stored as named but not understood, which ValuesOf and
    // ReplaceValue both depend on.
    CurrentEntries().push_back({ std::move(lines), true, std::move(name), understood, std::move(data.value) });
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

std::string RegistryFile::Serialise() const
{
    const std::string_view lineEnd = m_bCrLf ? "\r\n" : "\n";
    std::string text = m_bByteOrderMark ? std::string(kByteOrderMark) : std::string();
    const auto appendLine = [&](std::string_view line) {
        text += line;
        text += lineEnd;
    };
    const auto appendEntries = [&](const std::vector<Entry>& entries) {
        for (const Entry& entry : entries)
            std::ranges::for_each(entry.lines, appendLine);
    };
    // The signature is written even if the parsed file lacked it, so the next parse finds it on
    // the first line.
    appendLine(kSignature);
    appendEntries(m_preamble);
    for (const Section& section : m_sections) {
        appendLine(section.header);
        appendEntries(section.entries);
    }
    return text;
}

bool RegistryFile::HasKey(std::string_view key) const
{
    // The backslash keeps the match to whole path parts: for the key "Soft", a section "Soft\One"
    // counts as below it but "Software" does not.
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
            // Later entries win, also across repeated sections of one key. A named entry that is
            // not understood removes an earlier value, because it overrides that value in the
            // file.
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
        CurrentEntries().push_back({ .lines = { "" } });
    // The new section starts with a blank entry, which keeps a gap before whatever section is
    // added next.
    m_sections.push_back({ "[" + std::string(key) + "]", std::string(key), { { .lines = { "" } } } });
}

RegistryFile::Section& RegistryFile::LastSectionOf(std::string_view key)
{
    AddKey(key);
    // The last of several sections with this key is chosen because its values override the earlier
    // ones. AddKey has made sure that there is one, so the dereference below is valid.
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
                // Erasing returns the next entry, so the iterator moves on only in the other two
                // branches.
                entry = entries.erase(entry);
            } else {
                *entry++ = { { FormatValue(name, value) }, true, name, true, value };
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
    // The new value goes right after the last named entry, ahead of trailing blank lines or
    // comments. With no named entry, base() is the beginning and the value comes first in the
    // section.
    const auto lastNamed = std::ranges::find_if(entries.rbegin(), entries.rend(), &Entry::named);
    entries.insert(lastNamed.base(), { { FormatValue(name, value) }, true, name, true, value });
}

RegistryFile::Status RegistryFile::Load(const std::string& path, RegistryFile& file)
{
    std::string text;
    // On a missing or unreadable file the caller's `file` is left as it was.
    const Status status = ReadText(path, text);
    if (status != Status::Read)
        return status;
    file = Parse(text);
    if (!file.m_problems.empty())
        WarnOnce(path, file.m_problems);
    return status;
}

bool RegistryFile::CanWrite(const std::string& path)
{
    // The directory itself must be writable, since Update creates its temporary file there and
    // renames it. The check creates the lock file if there is none yet.
    return CreateDirectoryOf(path) && ::access(DirectoryOfFile(path).c_str(), W_OK) == 0
        && FileHandle(OpenLockFile(path)).IsOpen();
}

bool RegistryFile::Update(const std::string& path, const std::function<void(RegistryFile&)>& change)
{
    if (!CreateDirectoryOf(path))
        return false;
    // Held until the function returns, so that no other Update can write between the read and the
    // rename and have its change lost.
    const FileHandle lock(OpenLockFile(path));
    if (!lock.IsOpen() || !LockExclusive(lock.Get()))
        return false;
    std::string text;
    if (ReadText(path, text) == Status::Failed)
        return false;
    RegistryFile file = Parse(text);
    if (!file.m_problems.empty()) {
        WarnOnce(path, file.m_problems);
        // Lines with problems are not in the model and would vanish in the rewrite, so without a
        // copy of them nothing is written.
        if (!KeepDamagedCopy(path, text))
            return false;
    }
    change(file);
    // Has to run before ReplaceFile creates its own temporary file, whose name would match as
    // well.
    RemoveStaleTemporaries(path);
    return ReplaceFile(path, file.Serialise());
}
