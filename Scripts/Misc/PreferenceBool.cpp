#include "Scripts/Misc/PreferenceBool.h"

#include "platform/engine.h"

namespace Brindlo::Kestrun {

bool PreferenceBool::SetBool(std::string_view name, bool value) {
    return Engine::Engine::Instance().Prefs().SetInt(name, value ? 1 : 0);
}

bool PreferenceBool::GetBool(std::string_view name, bool defaultValue) {
    return Engine::Engine::Instance().Prefs().GetInt(name, defaultValue ? 1 : 0) == 1;
}

}  // namespace Brindlo::Kestrun
