/*
 * Sends warnings and content errors to one process-wide handler, or to stderr while none is set.
 */
#include "platform/engine/skeleton/Log.h"

#include <cstdio>
#include <utility>

namespace Brindlo::Engine::Skeletal {
namespace {

LogHandler& Handler() {
    // Built on first use, so logging from another file's static initialiser finds a constructed
    // handler.
    static LogHandler handler;
    return handler;
}

void Emit(LogLevel level, std::string_view message) {
    if (const LogHandler& handler = Handler()) {
        handler(level, message);
        return;
    }
    // A string_view need not end in a null, so the length is passed explicitly.
    std::fprintf(stderr, "[skeleton] %s: %.*s\n", level == LogLevel::Error ? "error" : "warning",
                 static_cast<int>(message.size()), message.data());
}

}  // namespace

LogHandler SetLogHandler(LogHandler handler) { return std::exchange(Handler(), std::move(handler)); }

void LogContentError(std::string_view message) { Emit(LogLevel::Error, message); }
void LogWarning(std::string_view message) { Emit(LogLevel::Warning, message); }

}  // namespace Brindlo::Engine::Skeletal
