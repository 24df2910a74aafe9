/*
 * Forwards text to the engine log at three levels, and fills numbered placeholders for LogFormat
 * before the text is written.
 */
#include "Scripts/Core/NuboLogger.h"

#include <cctype>

#include "platform/engine/core/Log.h"

namespace Brindlo::Core {

using Engine::LogChannel;
using Engine::LogLevel;

void NuboLogger::Log(std::string_view text) { Engine::Log::Write(LogLevel::Info, LogChannel::Game, text); }
void NuboLogger::LogWarning(std::string_view text) { Engine::Log::Write(LogLevel::Warning, LogChannel::Game, text); }
void NuboLogger::LogError(std::string_view text) { Engine::Log::Write(LogLevel::Error, LogChannel::Game, text); }

// Scans once from left to right, so braces inside an inserted argument are not expanded again.
// "{0} of {1}" with "3" and "5" gives "3 of 5".
std::string NuboLogger::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        std::size_t close = format.find('}', i);
        if (format[i] == '{' && close != std::string_view::npos && close > i + 1) {
            std::string_view index = format.substr(i + 1, close - i - 1);
            bool digits = true;
            for (char c : index) digits = digits && std::isdigit(static_cast<unsigned char>(c));
            if (digits) {
                std::size_t n = std::stoul(std::string(index));
                // An index past the last argument prints nothing, but its placeholder is still
                // consumed. Braces that hold no digits or anything else, such as "{}" or "{x}",
                // are copied as they stand.
                if (n < args.size()) out += args[n];
                i = close;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace Brindlo::Core
