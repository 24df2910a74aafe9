#include "Scripts/Misc/PreferenceBool.h"

#include <string>

#include "platform/engine.h"
#include "platform/engine/core/PreferenceStore.h"

namespace Brindlo::Kestrun {

bool PreferenceBool::SetBool(std::string_view name, bool value) {
    return Engine::Engine::Instance().Prefs().SetInt(name, value ? 1 : 0);
}

// Only 1 reads as true; any other stored number is damage, rewritten as the false it reads as.
bool PreferenceBool::GetBool(std::string_view name, bool defaultValue) {
    auto& prefs = Engine::Engine::Instance().Prefs();
    const int stored = prefs.GetInt(name, defaultValue ? 1 : 0);
    if (stored != 0 && stored != 1) {
        Engine::Log::Error("stored " + std::string(name) + " was " + std::to_string(stored) +
                           ", not 0 or 1; rewritten as 0 (off)");
        prefs.SetInt(name, 0);
    }
    return stored == 1;
}

}  // namespace Brindlo::Kestrun
