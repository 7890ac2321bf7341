#pragma once

#include <cerrno>
#include <string>
#include <string_view>

// Whether a file operation was done; where it was not, the step that failed (with the path it
// worked on, if any) and the system's reason, so that a message can say why.
class FileResult {
public:
    FileResult() = default;

    // Takes errno first, before anything else can change it.
    static FileResult Failed(std::string_view step, const std::string& path = {})
    {
        return FailedWith(errno, step, path);
    }
    static FileResult FailedWith(int error, std::string_view step, const std::string& path = {})
    {
        FileResult result;
        result.m_nError = error;
        result.m_strStep = path.empty() ? std::string(step) : std::string(step) + " " + path;
        return result;
    }

    bool Done() const { return m_strStep.empty(); }
    explicit operator bool() const { return Done(); }
    // "writing the new file", "creating the lock /path/registry.reg.~~lock".
    const std::string& Step() const { return m_strStep; }
    int Error() const { return m_nError; }

private:
    std::string m_strStep;
    int m_nError { 0 };
};
