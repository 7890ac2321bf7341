/*
 * Decodes one line of a script into an action with its numbers, or into an error text for the
 * user. Parse handles blank lines, comments and "dialog" itself and looks any other first word up
 * in a table, which gives the count, range and error wording of the arguments. Each failure sets
 * `error` and returns nullopt; otherwise `error` stays untouched.
 */
#include "platform/automation/ScriptLine.h"

#include "platform/core/Translate.h"
#include "platform/core/Words.h"
#include "platform/window/ScreenLimits.h"

#include <charconv>
#include <limits>
#include <map>

namespace {

// Decimal, or hexadecimal after 0x, with an optional minus sign.
bool ParseNumber(const std::string& word, long long& value)
{
    std::string_view text = word;
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    int base = 10;
    // A bare "0x" is too short for this branch and fails in base 10, where the 'x' is left over.
    // "-0x10" loses its minus, then its prefix, and "10" in base 16 gives -16.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned long long magnitude = 0;
    const auto* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, magnitude, base);
    // The bound of 2^32 keeps the signed casts below from overflowing; the caller's range does the
    // finer check.
    if (text.empty() || error != std::errc() || rest != end || magnitude > (1ULL << 32))
        return false;
    value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    return true;
}

bool ParseInRange(const std::string& word, long long low, long long high, long long& value)
{
    return ParseNumber(word, value) && value >= low && value <= high;
}

// One range serves all of an action's arguments, and `arguments` may be at most 2, the size of
// m_numbers.
struct Grammar {
    ScriptLine::Action action;
    size_t arguments;
    long long low;
    long long high;
    const char* what;
};

// The ranges keep the accessors' narrowing casts lossless: "press 4" gives VK_APP1 + 4 - 1, which
// is VK_APP4. The texts spell the bounds out, so both must change together.
const std::map<std::string, Grammar> kGrammar {
    { "command", { ScriptLine::Action::Command, 1, 0, 0xFFFF, TR_NOOP("Script", "a command id from 0 to 65535") } },
    { "tap",
        { ScriptLine::Action::Tap, 2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            TR_NOOP("Script", "two whole numbers X Y") } },
    { "move",
        { ScriptLine::Action::Move, 2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            TR_NOOP("Script", "two whole numbers X Y") } },
    { "up",
        { ScriptLine::Action::Up, 2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            TR_NOOP("Script", "two whole numbers X Y") } },
    { "keydown", { ScriptLine::Action::KeyDown, 1, 1, 0xFE, TR_NOOP("Script", "a virtual key from 1 to 0xFE") } },
    { "keyup", { ScriptLine::Action::KeyUp, 1, 1, 0xFE, TR_NOOP("Script", "a virtual key from 1 to 0xFE") } },
    { "press", { ScriptLine::Action::Press, 1, 1, 4, TR_NOOP("Script", "a button number from 1 to 4") } },
    { "release", { ScriptLine::Action::Release, 1, 1, 4, TR_NOOP("Script", "a button number from 1 to 4") } },
    { "wait", { ScriptLine::Action::Wait, 1, 0, 3600000, TR_NOOP("Script", "milliseconds from 0 to 3600000") } },
    { "resize",
        { ScriptLine::Action::Resize, 2, ScreenLimits::kMinSide, ScreenLimits::kMaxSide,
            TR_NOOP("Script", "a width and a height from 64 to 8192") } },
};

}

std::optional<ScriptLine> ScriptLine::Parse(const std::string& text, std::string& error)
{
    std::vector<std::string> words;
    for (const std::string_view word : SplitWords(text))
        words.emplace_back(word);
    ScriptLine line;
    // Only the first word is tested, so a '#' after an action counts as an argument.
    if (words.empty() || words.front().starts_with('#'))
        return line;
    if (words.front() == "dialog") {
        if (words.size() < 2) {
            error = Tr("Script", "'dialog' needs an action: set, click, select, ok or cancel");
            return std::nullopt;
        }
        line.action = Action::Dialog;
        line.dialogWords.assign(words.begin() + 1, words.end());
        return line;
    }
    const auto grammar = kGrammar.find(words.front());
    if (grammar == kGrammar.end()) {
        error = FillIn(Tr("Script", "unknown action '%1'"), { words.front() });
        return std::nullopt;
    }
    const Grammar& rule = grammar->second;
    bool valid = words.size() == rule.arguments + 1;
    // Testing `valid` first keeps words[i + 1] inside the vector: "tap 10" has two words where
    // three are due, so the loop never starts.
    for (size_t i = 0; valid && i < rule.arguments; ++i)
        valid = ParseInRange(words[i + 1], rule.low, rule.high, line.m_numbers[i]);
    if (!valid) {
        error = FillIn(Tr("Script", "'%1' takes %2"), { words.front(), Tr("Script", rule.what) });
        return std::nullopt;
    }
    line.action = rule.action;
    return line;
}
