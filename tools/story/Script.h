#pragma once
// The text of a story script: words on lines, blocks by indentation, and the
// diagnostics that point back at them ("Level1.story:12:5: message").
//
//   stage moat              <- a line; the indented lines below are its block
//     intro
//       walk Hero to moat in 1
//       + sound Splash      <- "+" joins the step above
//
// A token is a run of characters up to a space; a "#" that starts a token starts
// a comment. Inside a token, "[...]", "{...}" and "\"...\"" are read whole, so a
// JSON value after "=" may hold spaces: volume=[1, 2, 3].
#include <memory>
#include <string>
#include <vector>

namespace Brindlo::Story {

// One script file as read, shared by every token that came from it.
struct SourceFile {
    std::string path;  // as the diagnostics show it
    std::string text;
};

struct Loc {
    const SourceFile* file = nullptr;
    int line = 0;    // from 1
    int column = 0;  // from 1
};

struct Token {
    std::string text;
    Loc at;
};

// One line with its tokens (comment removed) and the more indented lines below it.
struct Line {
    Loc at;                 // the first token
    bool joins = false;     // the line began with "+"
    std::vector<Token> tokens;
    std::vector<Line> block;
};

class Diagnostics {
public:
    void Error(const Loc& at, const std::string& message);
    // Errors raised while a snippet is expanded also name the call.
    void PushCall(const Loc& call, const std::string& snippet);
    void PopCall();

    bool Any() const { return !lines_.empty(); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    struct Call {
        Loc at;
        std::string snippet;
    };
    std::vector<std::string> lines_;
    std::vector<Call> calls_;
};

std::string Where(const Loc& at);  // "file:line:column"

// Splits a file into its top-level lines, each with its block. Tabs in the
// indentation and an indentation that matches no enclosing block are errors.
std::vector<Line> ReadLines(const SourceFile& file, Diagnostics& diagnostics);

}  // namespace Brindlo::Story
