#include "platform/files/FileFolder.h"

#include "platform/core/Utf8.h"

#include <cerrno>
#include <climits>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A folder that may be searched and written but not listed is still one to save in; only its
// flush to the disk and the clean-up of stale temporaries then fail.
int OpenFolder(const std::string& directory)
{
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return descriptor >= 0 || errno != EACCES ? descriptor
                                              : ::open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

std::size_t LongestName(int folder)
{
    const long longest = folder >= 0 ? ::fpathconf(folder, _PC_NAME_MAX) : -1;
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

// The file's name, cut at a whole character where a suffix would not fit after it.
std::string StemOf(const std::string& name, std::size_t longestName)
{
    if (name.size() + FileFolder::kLongestSuffix <= longestName)
        return name;
    const std::size_t length = longestName > FileFolder::kLongestSuffix ? longestName - FileFolder::kLongestSuffix : 0;
    return name.substr(0, Utf8Boundary(name, length));
}

} // namespace

std::string DirectoryOfFile(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

FileFolder::FileFolder(const std::string& filePath)
    : m_strFilePath(filePath)
    , m_strDirectory(DirectoryOfFile(filePath))
    , m_strFileName(filePath.substr(filePath.find_last_of('/') + 1))
    , m_nDescriptor(OpenFolder(m_strDirectory))
    , m_nOpenError(m_nDescriptor >= 0 ? 0 : errno)
{
    m_strStem = StemOf(m_strFileName, LongestName(m_nDescriptor));
}

FileFolder::~FileFolder()
{
    if (IsOpen())
        ::close(m_nDescriptor);
}

std::string FileFolder::PathOf(const std::string& name) const
{
    return m_strDirectory == "/" ? "/" + name : m_strDirectory + "/" + name;
}

void FileFolder::ForEachName(const std::function<bool(const char*)>& visit) const
{
    const int descriptor = ::fcntl(m_nDescriptor, F_DUPFD_CLOEXEC, 0);
    DIR* listing = descriptor >= 0 ? ::fdopendir(descriptor) : nullptr;
    if (!listing) {
        if (descriptor >= 0)
            ::close(descriptor);
        return;
    }
    ::rewinddir(listing);
    while (const dirent* item = ::readdir(listing)) {
        if (visit(item->d_name))
            break;
    }
    ::closedir(listing);
}
