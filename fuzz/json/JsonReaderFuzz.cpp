// The direct JSON reader against the general parser: whatever it reads, the general
// parser reads to the same tree, with every value of the same kind; and the front door
// answers as the general parser does, whoever read the text.
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzTarget.h"
#include "platform/engine/core/JsonText.h"

namespace {

bool SameTree(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto it = b.begin(); it != b.end(); ++it)
            if (!a.contains(it.key()) || !SameTree(a[it.key()], it.value())) return false;
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameTree(a[i], b[i])) return false;
        return true;
    }
    return a.dump() == b.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Brindlo;
    const auto text = Fuzz::Text(bytes, size);
    const Engine::JsonLimits limits{.maxBytes = 1u << 20, .maxDepth = 32};
    nlohmann::json direct;
    const bool read = Engine::ReadJsonDirect(text, limits, direct);
    const bool fits = !Engine::CheckJsonText(text, limits);
    if (read) {
        Fuzz::Require(fits);
        Fuzz::Require(SameTree(direct, nlohmann::json::parse(text)));
    }
    auto parsed = Engine::ParseJsonText(text, limits);
    Fuzz::Require(parsed.has_value() == fits);
    if (parsed && fits) Fuzz::Require(SameTree(*parsed, nlohmann::json::parse(text)));
    return 0;
}
