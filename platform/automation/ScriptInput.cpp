#include "platform/automation/ScriptInput.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kInput = 0;
constexpr size_t kChunk = 4096;
// How often a wait asks whether its line is still wanted.
constexpr int kWantedPollMs = 20;

std::string s_buffer;
bool s_bEnded = false;
bool s_bFailed = false;
bool s_bStopped = false;

bool TakeLine(std::string& line)
{
    const size_t end = s_buffer.find('\n');
    if (end == std::string::npos) {
        if (!s_bEnded || s_buffer.empty())
            return false;
        line.swap(s_buffer);
        s_buffer.clear();
        return true;
    }
    line = s_buffer.substr(0, end);
    s_buffer.erase(0, end + 1);
    return true;
}

// A dialog opened while the script waited waits for lines too: every wait is told.
std::vector<QEventLoop*> s_waits;

void QuitWaits()
{
    for (QEventLoop* wait : s_waits)
        wait->quit();
}

// Called when the notifier says the input can be read, so the read does not block.
void ReadChunk()
{
    char chunk[kChunk];
    const ssize_t count = ::read(kInput, chunk, sizeof chunk);
    if (count > 0)
        s_buffer.append(chunk, static_cast<size_t>(count));
    else if (count == 0)
        s_bEnded = true;
    else if (errno != EINTR && errno != EAGAIN)
        s_bFailed = true;
    QuitWaits();
}

// The one notifier for the run, reading whenever it fires, also between two waits. At the end
// of input it stops, as it would otherwise report the end again and again.
QSocketNotifier& Notifier()
{
    static QSocketNotifier* notifier = [] {
        auto* created = new QSocketNotifier(kInput, QSocketNotifier::Read);
        QObject::connect(created, &QSocketNotifier::activated, [created] {
            ReadChunk();
            if (s_bEnded || s_bFailed)
                created->setEnabled(false);
        });
        return created;
    }();
    return *notifier;
}

}

ScriptInput::Result ScriptInput::NextLine(std::string& line, const std::function<bool()>& wanted)
{
    Notifier();
    while (!TakeLine(line)) {
        if (s_bFailed)
            return Result::Failed;
        if (s_bEnded)
            return Result::End;
        if (s_bStopped)
            return Result::Stopped;
        if (wanted && !wanted())
            return Result::Unwanted;
        QEventLoop loop;
        QTimer poll;
        if (wanted) {
            QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &wanted] {
                if (!wanted())
                    loop.quit();
            });
            poll.start(kWantedPollMs);
        }
        s_waits.push_back(&loop);
        loop.exec();
        s_waits.pop_back();
    }
    return Result::Line;
}

void ScriptInput::Stop()
{
    s_bStopped = true;
    QuitWaits();
}
