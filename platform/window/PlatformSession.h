#pragma once

#include <memory>

// Starts and ends the platform's services for one process: the windowing system
// (a real display, or an offscreen one), the default font and the resources.
class PlatformSession {
public:
    enum class Display { Screen, Offscreen };

    PlatformSession(int& argc, char** argv, Display display);
    ~PlatformSession();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
