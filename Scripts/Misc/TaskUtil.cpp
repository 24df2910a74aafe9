/*
 * Runs callbacks later as coroutines started on a component, and formats durations as text; an
 * empty callback is skipped.
 */
#include "Scripts/Misc/TaskUtil.h"

#include <cmath>
#include <cstdio>

namespace Brindlo::Kestrun {

// The callback is taken by value so that the coroutine owns it while it waits; a reference could
// dangle by then.
Engine::Routine TaskUtil::Delay(Callback action, float delay) {
    co_await Engine::WaitSeconds{delay};
    if (action) action();
}

Engine::Routine TaskUtil::NextFrame(Callback action) {
    co_await Engine::NextFrame{};
    if (action) action();
}

Engine::RoutineHandle TaskUtil::Schedule(Engine::Component& component, Callback action, float delay) {
    return component.StartRoutine(Delay(std::move(action), delay));
}

Engine::RoutineHandle TaskUtil::RunInNextFrame(Engine::Component& component, Callback action) {
    return component.StartRoutine(NextFrame(std::move(action)));
}

std::string TaskUtil::SecondsToString(std::chrono::duration<double> t) {
    // Fractions are cut off and negative durations count as zero.
    auto total = static_cast<long long>(std::floor(std::max(0.0, t.count())));
    long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
    char text[64];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld:%02lld", days, hours, minutes, seconds);
    std::string s(text);
    // Drop whole groups before the first significant digit.
    auto firstSignificant = s.find_first_of("123456789");
    // For 330 seconds the text is "0:00:05:30"; the first significant digit is the 5, and cutting
    // after the colon before it leaves "05:30". Zero has no such digit, so the last group, "00",
    // remains.
    auto cut = firstSignificant == std::string::npos ? s.rfind(':') : s.rfind(':', firstSignificant);
    return cut == std::string::npos ? s : s.substr(cut + 1);
}

}  // namespace Brindlo::Kestrun
