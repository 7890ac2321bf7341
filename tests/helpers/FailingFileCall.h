#pragma once

#include "platform/files/FileCalls.h"

#include <algorithm>
#include <optional>
#include <vector>

// Makes one file operation from now fail with `error`, and records every operation asked for:
// the Nth (counted from 1; 0 fails none), or the first of a kind of step. Every operation runs
// normally again once this goes.
class FailingFileCall {
public:
    explicit FailingFileCall(int failingCall = 0, int error = 0)
        : m_nFailingCall(failingCall)
        , m_nError(error)
    {
        Install();
    }
    FailingFileCall(FileStep failingStep, int error)
        : m_failingStep(failingStep)
        , m_nError(error)
    {
        Install();
    }
    ~FailingFileCall() { SetFileFault({}); }
    FailingFileCall(const FailingFileCall&) = delete;
    FailingFileCall& operator=(const FailingFileCall&) = delete;

    const std::vector<FileStep>& Steps() const { return m_steps; }

private:
    void Install()
    {
        SetFileFault([this](FileStep step) {
            m_steps.push_back(step);
            return FailsNow(step) ? m_nError : 0;
        });
    }

    bool FailsNow(FileStep step) const
    {
        if (m_failingStep)
            return step == *m_failingStep && std::ranges::count(m_steps, step) == 1;
        return static_cast<int>(m_steps.size()) == m_nFailingCall;
    }

    int m_nFailingCall { 0 };
    std::optional<FileStep> m_failingStep;
    int m_nError;
    std::vector<FileStep> m_steps;
};
