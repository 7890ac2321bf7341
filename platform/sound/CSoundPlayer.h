#pragma once

#include "platform/core/Types.h"

#include <mutex>
#include <string>
#include <thread>

// The process's one sound player behind PlaySound. An asynchronous sound plays on a worker
// thread; any new request stops it first. The worker is stopped and joined at process exit.
class CSoundPlayer {
public:
    static CSoundPlayer& Instance();

    BOOL Play(const std::string& path, UINT flags);
    // A non-empty path empties that file and turns playing into appending one line per request to it.
    void SetLogPath(const std::string& path);

private:
    CSoundPlayer() = default;

    BOOL AppendToLog(const std::string& path, UINT flags) const;

    std::mutex m_mutex;
    std::string m_logPath;
    std::jthread m_worker;
};
