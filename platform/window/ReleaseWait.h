#pragma once

#include "platform/core/Types.h"

#include <cstdint>
#include <functional>
#include <optional>

class QObject;

// A key held down on an X server arrives as its press, then a release and a press stamped
// with the same time at the repeat rate, then the final release; Qt marks such a pair as a
// repeat only when the press had already arrived as the release was read. So a release waits
// a moment: a press of the same key at the release's own time makes the pair a repeat and the
// release is dropped, while any other key, a tap or click, or the end of the wait, lets it
// through first.
class ReleaseWait {
public:
    // Long enough for the pair's press to arrive, short enough that no one notices the wait.
    static constexpr int kWaitMilliseconds = 80;
    // Stamps this close are the same moment: the server stamps each of the pair itself.
    static constexpr std::uint64_t kSameMomentMilliseconds = 1;

    explicit ReleaseWait(std::function<void(UINT)> deliverRelease);

    // Holds the release back; a release already waiting goes first.
    void Hold(UINT virtualKey, std::uint64_t timestamp);
    // Before a press is passed on: drops the waiting release when the press repeats its key,
    // otherwise lets it through.
    void BeforePress(UINT virtualKey, std::uint64_t timestamp);
    // Lets the waiting release through now.
    void Flush();

private:
    struct Waiting {
        UINT virtualKey;
        std::uint64_t timestamp;
    };

    std::function<void(UINT)> m_deliverRelease;
    void WatchTaps();

    std::optional<Waiting> m_waiting;
    // Lets the waiting release through before any tap or click, which came after it.
    QObject* m_pTapWatch { nullptr };
    // Tells a timer of a release that is gone from the one that waits now.
    std::uint64_t m_nGeneration { 0 };
};
