#pragma once

#include <memory>

class Keyboard;

// Starts and ends the platform's services for one process: the windowing system
// (a real display, or an offscreen one), the default font and the resources. It owns the
// keyboard, which outlives the windowing system's objects that still reach it as they go.
class PlatformSession {
public:
    enum class Display { Screen, Offscreen };

    PlatformSession(int& argc, char** argv, Display display);
    ~PlatformSession();
    PlatformSession(const PlatformSession&) = delete;
    PlatformSession& operator=(const PlatformSession&) = delete;

    // The session that runs now: one at a time.
    static PlatformSession& Current();
    Keyboard& SessionKeyboard();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
