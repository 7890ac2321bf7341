#pragma once

#include "platform/core/Types.h"

#include <optional>
#include <string>
#include <vector>

// One line of an automation script, checked and decoded.
struct ScriptLine {
    enum class Action { Nothing, Command, Tap, Move, Up, KeyDown, KeyUp, Press, Release, Wait, Dialog, Resize };

    Action action { Action::Nothing };
    UINT first { 0 }; // command id, virtual key, button number, milliseconds, x or width
    int second { 0 }; // y of a tap, move or up, or height
    std::vector<std::string> dialogWords; // the words after "dialog"

    // Blank lines and '#' comments parse as Nothing; a malformed line gives nullopt and `error`.
    static std::optional<ScriptLine> Parse(const std::string& text, std::string& error);
};
