#pragma once
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlo::Core {

// The game's logging facade over the platform log's game channel, which the
// game manager switches off in shipped builds.
class NuboLogger {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // Composite format: "{0}" is the first argument, "{1}" the second, ...
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Log(Format(format, {ToText(args)...}));
    }
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

private:
    template <class T>
    static std::string ToText(const T& value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
};

}  // namespace Brindlo::Core
