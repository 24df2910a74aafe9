// A remote configuration answer: what is accepted converts, prints and reads back
// within the same limits, as the store keeps it between launches.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/engine/core/JsonText.h"
#include "services/local/LocalAnalytics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Brindlo;
    std::string failure;
    auto values = Services::LocalRemoteConfig::ParseAnswer(Fuzz::Text(bytes, size), failure);
    if (!values) {
        Fuzz::Require(!failure.empty());
        return 0;
    }
    for (const auto& [key, value] : *values) {
        Services::LocalRemoteConfig::ToInt(value);
        auto stored = Engine::ParseJsonText(value.dump(), Services::RemoteAnswerLimits);
        Fuzz::Require(stored && *stored == value);
    }
    return 0;
}
