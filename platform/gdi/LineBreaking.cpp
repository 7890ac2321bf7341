/*
 * Breaks text greedily: each stretch between line feeds is split into words, and LineFiller puts a
 * word on the current line, on a fresh one, or cut into pieces across several. Widths are measured
 * on the whole joined line, not summed from its parts. Empty lines are never stored, so blank
 * lines in the text leave no trace in the result.
 */
#include "platform/gdi/LineBreaking.h"

#include "platform/core/Words.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// The cast matters: isdigit and isalpha are undefined for negative values such as UTF-8 bytes give
// where char is signed.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// A sign counts only with a digit right after it, so "-5" starts a number and "->" does not. `at`
// must lie inside the text.
bool StartsNumber(const std::string& text, std::size_t at)
{
    const bool signed_ = (text[at] == '-' || text[at] == '+') && at + 1 < text.size() && IsDigit(text[at + 1]);
    return IsDigit(text[at]) || signed_;
}

// The end of the atom at `at`: a number with its sign, decimals and unit letters, or one
// character (all the bytes of its UTF-8 sequence).
std::size_t AtomEnd(const std::string& text, std::size_t at)
{
    std::size_t end = at + 1;
    if (StartsNumber(text, at)) {
        // For "-12.5cm)" this loop stops at "c" and the next at ")", giving "-12.5cm".
        while (end < text.size() && (IsDigit(text[end]) || text[end] == '.' || text[end] == ','))
            ++end;
        while (end < text.size() && IsLetter(text[end]))
            ++end;
        return end;
    }
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end;
}

std::vector<std::string> Atoms(const std::string& piece)
{
    std::vector<std::string> atoms;
    for (std::size_t at = 0; at < piece.size();) {
        const std::size_t end = AtomEnd(piece, at);
        atoms.push_back(piece.substr(at, end - at));
        at = end;
    }
    return atoms;
}

// Where a word may break, best first: before "->", before a "(" that follows something else,
// after a list's "," and after a path's "/"; last, between its atoms.
enum class Cut { Arrow, Bracket, Comma, Folder, Atoms };

// Needs i >= 1, since two of the kinds look at the character before.
bool CutsBefore(const std::string& word, std::size_t i, Cut cut)
{
    switch (cut) {
    case Cut::Arrow:
        return word.compare(i, 2, "->") == 0;
    case Cut::Bracket:
        return word[i] == '(';
    case Cut::Comma:
        return word[i - 1] == ',';
    case Cut::Folder:
        return word[i - 1] == '/';
    case Cut::Atoms:
        break;
    }
    return false;
}

// Cut::Folder turns "a/b/c" into "a/", "b/" and "c"; a word with no such place comes back whole.
std::vector<std::string> CutWord(const std::string& word, Cut cut)
{
    if (cut == Cut::Atoms)
        return Atoms(word);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (CutsBefore(word, i, cut)) {
            pieces.push_back(word.substr(start, i - start));
            start = i;
        }
    }
    pieces.push_back(word.substr(start));
    return pieces;
}

class LineFiller {
public:
    // Keeps a reference to `measure`, which must outlive the filler.
    LineFiller(int width, const std::function<int(const std::string&)>& measure)
        : m_width(width)
        , m_measure(measure)
    {
    }

    void AddWord(const std::string& word)
    {
        const std::string joined = m_line.empty() ? word : m_line + " " + word;
        if (Fits(joined)) {
            m_line = joined;
            return;
        }
        if (Fits(word)) {
            EndLine();
            m_line = word;
            return;
        }
        // No line holds the word whole: it starts where the line is, broken where it may be.
        std::string separator = m_line.empty() ? "" : " ";
        // Only the first piece gets a space before it, and none at the start of a line. A piece
        // too wide even alone is still added, to an empty line.
        for (const std::string& piece : Pieces(word)) {
            if (!m_line.empty() && !Fits(m_line + separator + piece))
                EndLine();
            m_line += (m_line.empty() ? "" : separator) + piece;
            separator.clear();
        }
    }

    void EndLine()
    {
        if (!m_line.empty())
            m_lines.push_back(m_line);
        m_line.clear();
    }

    std::vector<std::string> Lines()
    {
        EndLine();
        return m_lines;
    }

private:
    bool Fits(const std::string& text) const { return m_measure(text) <= m_width; }

    // The word cut at the best kind of place; a piece still too wide for a line, at the next.
    std::vector<std::string> Pieces(const std::string& word, Cut cut = Cut::Arrow) const
    {
        std::vector<std::string> pieces;
        // With a width of 12 characters, "Height(1000.00cm)" is 17 wide, so it goes on to Bracket
        // and gives "Height" and "(1000.00cm)", 11 wide.
        for (const std::string& piece : CutWord(word, cut)) {
            if (Fits(piece) || cut == Cut::Atoms) {
                pieces.push_back(piece);
                continue;
            }
            // Stepping to the next kind relies on the order of Cut, with Atoms last to end the
            // recursion.
            for (const std::string& smaller : Pieces(piece, static_cast<Cut>(static_cast<int>(cut) + 1)))
                pieces.push_back(smaller);
        }
        return pieces;
    }

    int m_width;
    const std::function<int(const std::string&)>& m_measure;
    std::string m_line;
    std::vector<std::string> m_lines;
};

}

std::vector<std::string> BreakBetweenWords(
    const std::string& text, int width, const std::function<int(const std::string&)>& measure)
{
    LineFiller filler(width, measure);
    const std::string_view whole = text;
    for (std::size_t start = 0; start < whole.size();) {
        // Without a further line feed, find gives npos and min turns it into the text's end.
        const std::size_t end = std::min(whole.find('\n', start), whole.size());
        for (const std::string_view word : SplitWords(whole.substr(start, end - start)))
            filler.AddWord(std::string(word));
        filler.EndLine();
        start = end + 1;
    }
    return filler.Lines();
}
