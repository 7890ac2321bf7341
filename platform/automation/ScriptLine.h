#pragma once

#include "platform/core/CSize.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Types.h"

#include <optional>
#include <string>
#include <vector>

// One line of an automation script, checked and decoded.
struct ScriptLine {
    enum class Action { Nothing, Command, Tap, Move, Up, KeyDown, KeyUp, Press, Release, Wait, Dialog, Resize };

    Action action { Action::Nothing };
    std::vector<std::string> dialogWords; // the words after "dialog"

    // The line's numbers, by what the action means by them.
    UINT Command() const { return static_cast<UINT>(m_numbers[0]); }
    UINT VirtualKey() const { return static_cast<UINT>(m_numbers[0]); }
    // The hardware button's virtual key (VK_APP1 to VK_APP4).
    UINT ButtonKey() const { return VK_APP1 + static_cast<UINT>(m_numbers[0]) - 1; }
    int Milliseconds() const { return static_cast<int>(m_numbers[0]); }
    CPoint Point() const { return { static_cast<int>(m_numbers[0]), static_cast<int>(m_numbers[1]) }; }
    CSize Size() const { return { static_cast<int>(m_numbers[0]), static_cast<int>(m_numbers[1]) }; }

    // Blank lines and '#' comments parse as Nothing; a malformed line gives nullopt and `error`.
    static std::optional<ScriptLine> Parse(const std::string& text, std::string& error);

    friend bool operator==(const ScriptLine&, const ScriptLine&) = default;

private:
    long long m_numbers[2] {};
};
