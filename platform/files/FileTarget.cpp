/*
 * Follows a path link by link with lstat until it meets something that is not a link, and reports
 * that path and its kind without opening the file.
 */
#include "platform/files/FileTarget.h"

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

namespace {

// As the system's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

FileTarget::Kind KindOf(const struct stat& info)
{
    return S_ISREG(info.st_mode) ? FileTarget::Kind::Regular : FileTarget::Kind::NotRegular;
}

} // namespace

FileTarget ResolveFileTarget(const std::string& path)
{
    std::filesystem::path current = path;
    // The extra pass examines what the fortieth link points to.
    for (int link = 0; link <= kMaxLinks; ++link) {
        struct stat info { };
        if (::lstat(current.c_str(), &info) != 0) {
            const bool missing = errno == ENOENT || errno == ENOTDIR;
            return { current.string(), missing ? FileTarget::Kind::Missing : FileTarget::Kind::Unreachable };
        }
        if (!S_ISLNK(info.st_mode))
            return { current.string(), KindOf(info) };
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error)
            return { current.string(), FileTarget::Kind::Unreachable };
        // A relative target counts from the link's own folder: /a/link to b/c becomes /a/b/c.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return { path, FileTarget::Kind::NotRegular };
}
