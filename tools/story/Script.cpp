/*
 * Turns a script's text into a tree of lines in two passes, and words the errors found on the way.
 * ReadLines has SplitLines cut the text and Tokenize each line, which gives a flat list with
 * indentations; Nest then folds that list into blocks. A fault is recorded in Diagnostics and
 * reading goes on, so one run can report several. Tokens and lines point at the SourceFile they
 * came from, so it must outlive them.
 */
#include "tools/story/Script.h"

#include <utility>

namespace Brindlo::Story {

std::string Where(const Loc& at) {
    std::string file = at.file ? at.file->path : std::string("?");
    if (at.line == 0) return file;  // the file as a whole
    return file + ":" + std::to_string(at.line) + ":" + std::to_string(at.column);
}

void Diagnostics::Error(const Loc& at, const std::string& message) {
    std::string line = Where(at) + ": " + message;
    // Inside a snippet the fault may be the call's or the snippet's: name both.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->at.file != at.file || it->at.line != at.line)
            line += " (in snippet \"" + it->snippet + "\" called at " + Where(it->at) + ")";
    lines_.push_back(std::move(line));
}

// Each push needs its own pop once the snippet is done; popping with no call open is undefined.
void Diagnostics::PushCall(const Loc& call, const std::string& snippet) { calls_.push_back({call, snippet}); }
void Diagnostics::PopCall() { calls_.pop_back(); }

namespace {

// A line before nesting: its indentation in spaces, and its block still empty.
struct RawLine {
    int indent = 0;
    Line line;
};

// Reads a bracketed or quoted run starting at text[i]; returns the index after it,
// or npos when it does not close on this line.
std::size_t SkipGroup(const std::string& text, std::size_t i) {
    // The closing characters still awaited, innermost last. For [{"a": "]"}] it grows to "]}"; the
    // bracket inside the quotes is skipped, then "}" and "]" empty it and the run ends.
    std::string closers;
    bool inString = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Steps over the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            // A string standing outside all brackets is a run of its own and ends at its closing
            // quote.
            if (!inString && closers.empty()) return i + 1;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[') closers += ']';
        else if (c == '{') closers += '}';
        else if (!closers.empty() && c == closers.back()) {
            closers.pop_back();
            if (closers.empty()) return i + 1;
        }
    }
    return std::string::npos;
}

// The carriage return counts as space, so files with Windows line ends read the same. A tab does
// not, so that Tokenize can report it.
bool Space(char c) { return c == ' ' || c == '\r'; }

// The tokens of one line; false when the line cannot be read.
bool Tokenize(const SourceFile& file, const std::string& text, int number, std::size_t from, Line& out,
              Diagnostics& diagnostics) {
    std::size_t i = from;
    while (i < text.size()) {
        if (Space(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == '\t') {
            diagnostics.Error({&file, number, static_cast<int>(i) + 1}, "a tab: use spaces");
            return false;
        }
        // Tested only where a token would start, so a#b stays one token.
        if (text[i] == '#') break;
        std::size_t start = i;
        // A group may sit in the middle of a token, and the token runs on after it: volume=[1, 2,
        // 3] comes out as one, spaces included.
        while (i < text.size() && !Space(text[i]) && text[i] != '\t') {
            char c = text[i];
            if (c == '[' || c == '{' || c == '"') {
                std::size_t end = SkipGroup(text, i);
                if (end == std::string::npos) {
                    diagnostics.Error({&file, number, static_cast<int>(i) + 1},
                                      std::string("this \"") + c + "\" is not closed on its line");
                    return false;
                }
                i = end;
            } else {
                ++i;
            }
        }
        out.tokens.push_back({text.substr(start, i - start), {&file, number, static_cast<int>(start) + 1}});
    }
    if (!out.tokens.empty() && out.tokens.front().text == "+") {
        out.joins = true;
        // Taken before the "+" is removed, so messages about the line point at the "+" and not at
        // the action after it.
        out.at = out.tokens.front().at;
        out.tokens.erase(out.tokens.begin());
        if (out.tokens.empty()) {
            diagnostics.Error(out.at, "a \"+\" with nothing after it: expected an action to run beside the step");
            return false;
        }
    } else if (!out.tokens.empty()) {
        out.at = out.tokens.front().at;
    }
    return true;
}

std::vector<RawLine> SplitLines(const SourceFile& file, Diagnostics& diagnostics) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    for (int number = 1; start <= file.text.size(); ++number) {
        std::size_t end = file.text.find('\n', start);
        if (end == std::string::npos) end = file.text.size();
        std::string text = file.text.substr(start, end - start);
        start = end + 1;
        std::size_t indent = 0;
        while (indent < text.size() && text[indent] == ' ') ++indent;
        RawLine raw;
        raw.indent = static_cast<int>(indent);
        // Blank and comment lines are dropped here, so their indentation never opens or closes a
        // block. A line that could not be read is dropped as well, after its error.
        if (Tokenize(file, text, number, indent, raw.line, diagnostics) && !raw.line.tokens.empty())
            lines.push_back(std::move(raw));
        if (end == file.text.size()) break;
    }
    return lines;
}

// Builds blocks from indentation, Python-style: a deeper line opens a block under
// the line before it; a shallower one must return to an indentation in use.
std::vector<Line> Nest(std::vector<RawLine>& raw, std::size_t& i, int indent, Diagnostics& diagnostics) {
    // All depths of the recursion share i, so a nested call leaves it at the first line it did not
    // take. Indentations 0, 2, 2, 0 give two lines, the first with a block of two.
    std::vector<Line> lines;
    while (i < raw.size()) {
        // Left for the caller, whose block this line may belong to.
        if (raw[i].indent < indent) break;
        if (raw[i].indent > indent) {
            if (lines.empty()) {
                diagnostics.Error(raw[i].line.at, "indented, but there is no line above to belong to");
                ++i;
                continue;
            }
            int deeper = raw[i].indent;
            lines.back().block = Nest(raw, i, deeper, diagnostics);
            // With indentations 0, 4, 2 the last line has left the block at 4 but is still deeper
            // than 0, so it fits neither.
            if (i < raw.size() && raw[i].indent > indent && raw[i].indent < deeper) {
                diagnostics.Error(raw[i].line.at, "this indentation matches no block above it");
                raw[i].indent = indent;  // read on as if it matched, to report what follows
            }
            continue;
        }
        lines.push_back(std::move(raw[i].line));
        ++i;
    }
    return lines;
}

}  // namespace

std::vector<Line> ReadLines(const SourceFile& file, Diagnostics& diagnostics) {
    std::vector<RawLine> raw = SplitLines(file, diagnostics);
    std::size_t i = 0;
    // Nesting starts from the first line's own depth, so a file indented throughout gets one error
    // and is still read. A later line shallower than the first ends the reading.
    int indent = raw.empty() ? 0 : raw.front().indent;
    if (indent != 0) diagnostics.Error(raw.front().line.at, "the first line is indented");
    return Nest(raw, i, indent, diagnostics);
}

}  // namespace Brindlo::Story
