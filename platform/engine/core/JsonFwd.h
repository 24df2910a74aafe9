#pragma once
// The name of the engine's JSON tree for headers that only pass it on: a header that
// builds or reads a tree includes <nlohmann/json.hpp> in its .cpp, not here.
#include <nlohmann/json_fwd.hpp>

namespace Brindlo::Engine {
using Json = nlohmann::json;
}  // namespace Brindlo::Engine
