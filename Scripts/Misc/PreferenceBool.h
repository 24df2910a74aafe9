#pragma once
#include <string_view>

namespace Brindlo::Kestrun {

// A bool kept in the preference store as the int 1 or 0. Only 1 reads as true.
class PreferenceBool {
public:
    static bool SetBool(std::string_view name, bool value);
    static bool GetBool(std::string_view name, bool defaultValue);
};

}  // namespace Brindlo::Kestrun
