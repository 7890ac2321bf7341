#pragma once

#include <string>
#include <vector>

// What one device context drew, a line per operation: kept only while the run records drawing
// (--trace, and the tests), and then formatted; otherwise nothing is formatted or kept.
class OperationTrace {
public:
    // The run's setting, off unless a trace is asked for.
    static bool IsRecording();

    // Adds the line that `describe` formats, while recording.
    template<class Describe> void Add(Describe describe)
    {
        if (IsRecording())
            m_lines.push_back(describe());
    }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};
