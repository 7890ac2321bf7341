/*
 * Holds at most one key release, which leaves by a repeated press that cancels it or by Flush()
 * that delivers it. The timer, another key and a tap all end in Flush(). Each way out raises
 * m_nGeneration, so a timer started for an earlier release does nothing when it fires.
 */
#include "platform/window/ReleaseWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// The stamps are unsigned, so the smaller is taken from the larger: 5 and 7 give 2 in either
// order, with no wrap below zero.
std::uint64_t Distance(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : b - a; }

class TapWatch : public QObject {
public:
    TapWatch(std::function<void()> onTap, QObject* parent)
        : QObject(parent)
        , m_onTap(std::move(onTap))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::TouchBegin)
            m_onTap();
        // The tap is watched, not consumed, and goes on to its target after the release.
        return false;
    }

private:
    std::function<void()> m_onTap;
};

}

ReleaseWait::ReleaseWait(std::function<void(UINT)> deliverRelease)
    : m_deliverRelease(std::move(deliverRelease))
{
}

void ReleaseWait::Hold(UINT virtualKey, std::uint64_t timestamp)
{
    Flush();
    WatchTaps();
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
    // The slot is emptied before the callback runs, so a Flush() from within it finds nothing and
    // cannot deliver the same release twice.
    const UINT virtualKey = m_waiting->virtualKey;
    m_waiting.reset();
    ++m_nGeneration;
    m_deliverRelease(virtualKey);
}

void ReleaseWait::WatchTaps()
{
    auto* application = QCoreApplication::instance();
    if (m_pTapWatch || !application)
        return;
    m_pTapWatch = new TapWatch([this] { Flush(); }, application);
    application->installEventFilter(m_pTapWatch);
    // The watch dies with its application; clearing the pointer lets the next Hold() install
    // another.
    QObject::connect(m_pTapWatch, &QObject::destroyed, [this] { m_pTapWatch = nullptr; });
}
