#include "platform/window/ReleaseWait.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
std::uint64_t Distance(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : b - a; }
}

ReleaseWait::ReleaseWait(std::function<void(UINT)> deliverRelease)
    : m_deliverRelease(std::move(deliverRelease))
{
}

void ReleaseWait::Hold(UINT virtualKey, std::uint64_t timestamp)
{
    Flush();
    m_waiting = Waiting { virtualKey, timestamp };
    const std::uint64_t generation = ++m_nGeneration;
    QTimer::singleShot(kWaitMilliseconds, QCoreApplication::instance(), [this, generation] {
        if (generation == m_nGeneration)
            Flush();
    });
}

void ReleaseWait::BeforePress(UINT virtualKey, std::uint64_t timestamp)
{
    const bool repeats = m_waiting && m_waiting->virtualKey == virtualKey
        && Distance(timestamp, m_waiting->timestamp) <= kSameMomentMilliseconds;
    if (!repeats) {
        Flush();
        return;
    }
    m_waiting.reset();
    ++m_nGeneration;
}

void ReleaseWait::Flush()
{
    if (!m_waiting)
        return;
    const UINT virtualKey = m_waiting->virtualKey;
    m_waiting.reset();
    ++m_nGeneration;
    m_deliverRelease(virtualKey);
}
