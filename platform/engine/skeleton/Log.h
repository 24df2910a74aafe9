#pragma once
// Where the skeleton runtime reports content mistakes (unknown animation or skin names,
// a state applied to a skeleton of other data). It never throws for those; it logs and
// leaves things as they were.
#include <functional>
#include <string_view>

namespace Brindlo::Engine::Skeletal {

enum class LogLevel { Warning, Error };

using LogHandler = std::function<void(LogLevel level, std::string_view message)>;

// Process-wide; main thread only. An empty handler restores the default (stderr).
// Returns the handler that was installed before.
LogHandler SetLogHandler(LogHandler handler);

void LogContentError(std::string_view message);
void LogWarning(std::string_view message);

}  // namespace Brindlo::Engine::Skeletal
