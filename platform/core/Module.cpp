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
        if (static_cast<std::size_t>(length) < name.size()) {
            name.resize(static_cast<std::size_t>(length));
            return name;
        }
        name.resize(name.size() * 2);
    }
}
