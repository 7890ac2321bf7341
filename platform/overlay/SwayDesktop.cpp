#include "platform/overlay/SwayDesktop.h"

#include <QString>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint32_t kRunCommand = 0;

// The desktop's own variables are read through Qt, as the overlay's other desktop checks are.
std::string SocketPath() { return qEnvironmentVariable("SWAYSOCK").toStdString(); }

// Sway's criteria take the title as a regular expression in double quotes.
std::string ExactTitle(const std::string& title)
{
    std::string pattern = "^";
    for (const char c : title) {
        if (std::strchr("\\^$.|?*+()[]{}\"", c))
            pattern += '\\';
        pattern += c;
    }
    return pattern + "$";
}

bool WriteAll(int socket, const std::vector<char>& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t now = ::write(socket, bytes.data() + written, bytes.size() - written);
        if (now <= 0)
            return false;
        written += static_cast<std::size_t>(now);
    }
    return true;
}

// One message of sway's (i3's) IPC: the magic, the payload's length and type, the payload.
bool RunCommand(const std::string& command)
{
    const std::string path = SocketPath();
    sockaddr_un address {};
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    std::vector<char> message { 'i', '3', '-', 'i', 'p', 'c' };
    const auto append = [&message](std::uint32_t value) {
        const auto* bytes = reinterpret_cast<const char*>(&value);
        message.insert(message.end(), bytes, bytes + sizeof(value));
    };
    append(static_cast<std::uint32_t>(command.size()));
    append(kRunCommand);
    message.insert(message.end(), command.begin(), command.end());
    bool sent = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
        && WriteAll(socket, message);
    // The reply says whether it was done; waiting for it keeps the command before the next.
    std::array<char, 256> reply {};
    sent = sent && ::read(socket, reply.data(), reply.size()) > 0;
    ::close(socket);
    return sent;
}

}

bool SwayDesktop::Running() { return !SocketPath().empty(); }

bool SwayDesktop::CentreWindow(const std::string& title)
{
    return RunCommand(
        "[pid=" + std::to_string(::getpid()) + " title=\"" + ExactTitle(title) + "\"] move position center");
}
