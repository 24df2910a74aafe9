#pragma once
// The platform log. Two channels: the game's own output (which the game may switch
// off, as shipped builds do) and engine diagnostics such as content errors, which
// always reach the sink so a content author can see what went wrong.
#include <functional>
#include <string>
#include <string_view>

namespace Brindlo::Engine {

enum class LogLevel { Info, Warning, Error };
enum class LogChannel { Game, Engine, Content };

struct LogRecord {
    LogLevel level;
    LogChannel channel;
    std::string_view text;
};

class Log {
public:
    using Sink = std::function<void(const LogRecord&)>;

    static void Write(LogLevel level, LogChannel channel, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, LogChannel::Engine, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, LogChannel::Engine, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, LogChannel::Engine, text); }
    // "file:json/path: message", the one shape every content fault is reported in.
    static void ContentError(std::string_view file, std::string_view path, std::string_view message);

    // Game channel on/off (the shipped game switches it off at start-up).
    static void SetGameOutputEnabled(bool enabled);
    static bool GameOutputEnabled();
    // Least level that reaches the sink on the engine channel (content errors always do).
    static void SetEngineLevel(LogLevel level);

    // Replaces the sink (stderr by default); returns the previous one. Tests capture with it.
    static Sink SetSink(Sink sink);
};

// Captures log records while alive; restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::string& Text() const { return text_; }
    bool Contains(std::string_view needle) const { return text_.find(needle) != std::string::npos; }
    int Count(LogLevel level) const;
    void Clear();

private:
    Log::Sink previous_;
    std::string text_;
    int counts_[3] = {0, 0, 0};
};

}  // namespace Brindlo::Engine
