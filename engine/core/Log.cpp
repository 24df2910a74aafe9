/*
 * Filters each log record by channel, then passes it to one process-wide sink, or to stderr while
 * no sink is set. The two filter switches are atomics read before the lock, while the sink is
 * called and swapped under a single mutex. A LogCapture takes the sink's place when built and puts
 * the earlier one back when destroyed, so nested captures have to end in the reverse order of
 * their creation.
 */
#include "platform/engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Brindlo::Engine {
namespace {
// The log is the one process-wide facility every layer writes to, from any thread.
struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    std::atomic<bool> gameEnabled{true};
    std::atomic<int> engineLevel{static_cast<int>(LogLevel::Info)};
};
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void WriteStderr(const LogRecord& r) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(r.level), static_cast<int>(r.text.size()), r.text.data());
}
}  // namespace

void Log::Write(LogLevel level, LogChannel channel, std::string_view text) {
    LogState& s = State();
    if (channel == LogChannel::Game && !s.gameEnabled) return;
    if (channel == LogChannel::Engine && static_cast<int>(level) < s.engineLevel) return;
    // The sink runs with this lock held, so records reach it one at a time. It must not call Write
    // or SetSink itself, because the mutex is not recursive.
    std::lock_guard lock(s.mutex);
    LogRecord record{level, channel, text};
    if (s.sink)
        s.sink(record);
    else
        WriteStderr(record);
}

void Log::ContentError(std::string_view file, std::string_view path, std::string_view message) {
    std::string text;
    // An empty path means the document root: file a.json, no path and message bad give "a.json:/:
    // bad".
    text.append(file).append(":").append(path.empty() ? "/" : path).append(": ").append(message);
    Write(LogLevel::Error, LogChannel::Content, text);
}

void Log::SetGameOutputEnabled(bool enabled) { State().gameEnabled = enabled; }
bool Log::GameOutputEnabled() { return State().gameEnabled; }
void Log::SetEngineLevel(LogLevel level) { State().engineLevel = static_cast<int>(level); }

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    return std::exchange(State().sink, std::move(sink));
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](const LogRecord& r) {
        text_.append(r.text).append("\n");
        ++counts_[static_cast<int>(r.level)];
        if (previous_) previous_(r);  // an enclosing capture sees it too
    });
}
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }
int LogCapture::Count(LogLevel level) const { return counts_[static_cast<int>(level)]; }
void LogCapture::Clear() {
    text_.clear();
    counts_[0] = counts_[1] = counts_[2] = 0;
}

}  // namespace Brindlo::Engine
