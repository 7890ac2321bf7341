#pragma once

#include <string>

// Where reading and replacing a file by its path really happen: symbolic links are followed to
// their final target, as QSaveFile does, so that a save keeps the link and replaces its target.
struct FileTarget {
    enum class Kind {
        Missing, // nothing there yet (a dangling link included): a save creates it
        Regular,
        NotRegular, // a folder, device, FIFO or socket, or links that never end: never opened or replaced
        Unreachable, // its folder cannot be searched; reading and saving fail on their own
    };

    std::string path;
    Kind kind { Kind::Missing };
};

FileTarget ResolveFileTarget(const std::string& path);
