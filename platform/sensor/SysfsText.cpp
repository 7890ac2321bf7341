/*
 * Reads small sysfs attribute files and turns their text into numbers. ReadAttributeFile opens the
 * file, checks its type and size and returns the text untrimmed, or a message that starts with the
 * path. The parsers trim that text themselves and accept it only when all of it is one number, and
 * Quoted shortens it for messages.
 */
#include "platform/sensor/SysfsText.h"

#include "platform/core/Translate.h"
#include "platform/sensor/SensorReads.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Attributes are at most a page; a larger file is not one.
constexpr size_t kMaxAttributeSize = 4096;
// A message quotes no more of a bad file than this.
constexpr size_t kMaxQuotedSize = 40;

// Closes the descriptor on every path.
class Descriptor {
public:
    // Takes over the descriptor; a negative one, from a failed open, is allowed and is not closed.
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

std::optional<std::string> Fail(std::string& error, const std::string& path, const std::string& why)
{
    error = path + ": " + why;
    return std::nullopt;
}

std::optional<std::string> FailWithErrno(std::string& error, const std::string& path, int number, int* errorNumber)
{
    if (errorNumber)
        *errorNumber = number;
    return Fail(error, path, SystemReason(number));
}

// Reads until the end, a read error or one byte past the limit.
bool ReadAll(const std::string& path, int fd, std::string& text)
{
    // The extra byte tells a file of exactly 4096 bytes, which is accepted, from a longer one,
    // which fills 4097 and is refused by the caller.
    char buffer[kMaxAttributeSize + 1];
    size_t filled = 0;
    while (filled < sizeof buffer) {
        const ssize_t count = ReadSensorFile(path, fd, buffer + filled, sizeof buffer - filled);
        // A signal interrupted the read before it brought any data, so it is tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        filled += static_cast<size_t>(count);
    }
    text.assign(buffer, filled);
    return true;
}

}

std::optional<std::string> ReadAttributeFile(const std::string& path, std::string& error, int* errorNumber)
{
    // Failures without an errno, such as a wrong file type or too long a text, leave this at 0.
    if (errorNumber)
        *errorNumber = 0;
    // Non-blocking, so that a FIFO put in the attribute's place cannot hold the program.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        return FailWithErrno(error, path, errno, errorNumber);
    struct stat status { };
    // Asks about the open descriptor, not the path, so the file checked is the one that is read.
    if (::fstat(file.Get(), &status) != 0)
        return FailWithErrno(error, path, errno, errorNumber);
    if (!S_ISREG(status.st_mode))
        return Fail(error, path, Tr("Sensor", "not a regular file"));
    std::string text;
    // ReadAll returns straight after the failed read, so errno still belongs to it here.
    if (!ReadAll(path, file.Get(), text))
        return FailWithErrno(error, path, errno, errorNumber);
    if (text.size() > kMaxAttributeSize)
        return Fail(error, path, Tr("Sensor", "longer than an attribute can be"));
    return text;
}

std::string_view TrimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<long long> ParseWholeNumber(std::string_view text)
{
    text = TrimBlanks(text);
    long long value = 0;
    const auto* end = text.data() + text.size();
    const auto [rest, failure] = std::from_chars(text.data(), end, value);
    // The `rest` test refuses trailing text such as "12abc", and a number too large for long long
    // sets `failure`.
    if (text.empty() || failure != std::errc() || rest != end)
        return std::nullopt;
    return value;
}

std::optional<double> ParseDecimal(std::string_view text)
{
    text = TrimBlanks(text);
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [rest, failure] = std::from_chars(text.data(), end, value);
    // std::from_chars accepts "inf" and "nan" as numbers, so they have to be refused separately.
    // It also ignores the locale: the decimal separator is a point everywhere.
    if (text.empty() || failure != std::errc() || rest != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text)
{
    text = TrimBlanks(text);
    // A text of 40 bytes is quoted whole; one of 41 is cut to 40 and followed by dots.
    if (text.size() <= kMaxQuotedSize)
        return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, kMaxQuotedSize)) + "...'";
}
