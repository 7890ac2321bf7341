#pragma once

#include "platform/files/FileCalls.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <ostream>
#include <vector>

// Names the steps in a test's failure.
inline void PrintTo(FileStep step, std::ostream* out) { *out << FileStepName(step); }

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

    // Every file is then made as on a file system without unnamed files: each CreateUnnamed
    // fails with EOPNOTSUPP (and still counts as a call).
    FailingFileCall& WithoutUnnamedFiles()
    {
        m_bWithoutUnnamed = true;
        return *this;
    }

    const std::vector<FileStep>& Steps() const { return m_steps; }

private:
    void Install()
    {
        SetFileFault([this](FileStep step) {
            m_steps.push_back(step);
            if (FailsNow(step))
                return m_nError;
            return m_bWithoutUnnamed && step == FileStep::CreateUnnamed ? EOPNOTSUPP : 0;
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
    bool m_bWithoutUnnamed { false };
    std::vector<FileStep> m_steps;
};
