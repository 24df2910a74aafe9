#pragma once
// Internal: a streaming pass over the raw text before any tree is built. It rejects
// syntax errors, duplicate keys (the tree parser would silently keep the last one),
// nesting that is too deep and documents with too many values, each with the path of
// the offending place.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/skeleton/SkeletonLoader.h"

namespace Brindlo::Engine::Skeletal::Detail {

std::optional<LoadError> CheckJsonShape(std::string_view text, std::size_t maxValues,
                                        std::size_t maxDepth);

// JSON pointer (RFC 6901) for a list of keys and indices.
std::string JoinPointer(const std::vector<std::string>& segments);

}  // namespace Brindlo::Engine::Skeletal::Detail
