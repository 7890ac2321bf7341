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
    // Empties the run's sound log, where its settings name one.
    void StartLog();

private:
    CSoundPlayer() = default;

    static BOOL AppendToLog(const std::string& log, const std::string& path, UINT flags);

    std::mutex m_mutex;
    std::jthread m_worker;
};
