/*
 * Asks the kernel for the path of the running executable and cuts it after the last separator to
 * give its directory.
 */
#include "platform/core/Module.h"

#include <unistd.h>

std::string GetModuleFileName()
{
    constexpr std::size_t kInitialCapacity = 256;
    std::string name(kInitialCapacity, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", name.data(), name.size());
        if (length < 0)
            return {};
        // readlink cuts a long path silently, so a result that fills the buffer may be incomplete.
        // Only a shorter one is taken; otherwise the buffer doubles (256, 512, 1024) and the link
        // is read again.
        if (static_cast<std::size_t>(length) < name.size()) {
            name.resize(static_cast<std::size_t>(length));
            return name;
        }
        name.resize(name.size() * 2);
    }
}

std::string GetProgramDirectory() { return DirectoryOf(GetModuleFileName()); }

std::string DirectoryOf(const std::string& fileName)
{
    constexpr char kPathSeparator = '/';
    const auto separator = fileName.find_last_of(kPathSeparator);
    return separator == std::string::npos ? std::string() : fileName.substr(0, separator + 1);
}
