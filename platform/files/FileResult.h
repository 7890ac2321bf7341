#pragma once

#include "platform/core/Translate.h"

#include <cerrno>
#include <string>

// Whether a file operation was done; where it was not, the step that failed (with the path or
// the file it worked on, if any) and the system's reason, so that a message can say why.
class FileResult {
public:
    FileResult() = default;

    // `step` is a text marked with TR_NOOP("Files", ...), where %1 stands for `subject`.
    // Takes errno first, before anything else can change it.
    static FileResult Failed(const char* step, const std::string& subject = {})
    {
        return FailedWith(errno, step, subject);
    }
    static FileResult FailedWith(int error, const char* step, const std::string& subject = {})
    {
        FileResult result;
        result.m_nError = error;
        result.m_strStep = step;
        result.m_strSubject = subject;
        return result;
    }

    bool Done() const { return m_strStep.empty(); }
    explicit operator bool() const { return Done(); }
    // "writing the new file", "creating the lock /path/registry.reg.~~lock", in the run's language.
    std::string Step() const { return FillIn(Tr("Files", m_strStep.c_str()), { m_strSubject }); }
    int Error() const { return m_nError; }

private:
    std::string m_strStep;
    std::string m_strSubject;
    int m_nError { 0 };
};
