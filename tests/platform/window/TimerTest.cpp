#include "platform/window/CWnd.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int kEnoughMilliseconds = 5000;

// Counts each timer's calls; a timer may kill itself on its first call.
class TimerWindow : public CWnd {
public:
    void OnTimer(UINT_PTR id) override
    {
        ++m_calls[id];
        if (id == m_selfKilling) {
            EXPECT_TRUE(KillTimer(id));
        }
    }

    std::map<UINT_PTR, int> m_calls;
    UINT_PTR m_selfKilling { 0 };
};

// Runs the event loop until `done`, or fails after a generous time.
void RunUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < kEnoughMilliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_TRUE(done());
}

// Runs the event loop for a while, long enough for a 10 ms timer to fire several times.
void RunForAWhile()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

TEST(TimerTest, CallsOnTimerWithItsIdUntilKilled)
{
    TimerWindow window;
    EXPECT_EQ(window.SetTimer(7, 10, nullptr), 7u);
    EXPECT_EQ(window.SetTimer(8, 10, nullptr), 8u);
    RunUntil([&window] { return window.m_calls[7] >= 2 && window.m_calls[8] >= 2; });
    EXPECT_TRUE(window.KillTimer(7));
    const int callsAtKill = window.m_calls[7];
    RunForAWhile();
    EXPECT_EQ(window.m_calls[7], callsAtKill);
    EXPECT_GT(window.m_calls[8], 2);
    EXPECT_FALSE(window.KillTimer(7));
}

TEST(TimerTest, AWindowMayKillItsTimerFromOnTimer)
{
    TimerWindow window;
    window.m_selfKilling = 3;
    window.SetTimer(3, 10, nullptr);
    RunUntil([&window] { return window.m_calls[3] == 1; });
    RunForAWhile();
    EXPECT_EQ(window.m_calls[3], 1);
}

TEST(TimerTest, IdZeroIsRefusedAndNoPeriodSpins)
{
    TimerWindow window;
    EXPECT_EQ(window.SetTimer(0, 10, nullptr), 0u);
    EXPECT_FALSE(window.KillTimer(0));
    // A zero period is raised to the minimum: about ten calls in the while, not thousands.
    window.SetTimer(5, 0, nullptr);
    RunForAWhile();
    EXPECT_GT(window.m_calls[5], 0);
    EXPECT_LT(window.m_calls[5], 50);
}

TEST(TimerTest, ADestroyedWindowsTimersStop)
{
    auto window = std::make_unique<TimerWindow>();
    window->SetTimer(1, 10, nullptr);
    window.reset();
    RunForAWhile();
}

}
