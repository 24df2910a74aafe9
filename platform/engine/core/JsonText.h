#pragma once
// Reading JSON that comes from outside the program: content, saved data, service
// answers, recordings. The text is measured before any tree is built, so a document
// that is too large or nested too deep is refused with a reason, never built. A tree
// within these bounds is safe to copy, compare and dump, which recurse once per level.
//
//   std::string why;
//   auto answer = Engine::ParseJsonText(text, {.maxBytes = 1 << 20, .maxDepth = 32}, &why);
//   if (!answer) Log::ContentError(file, "/", why);
//
// Only the tree's name is declared here; a caller that parses includes
// <nlohmann/json.hpp> itself.
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

namespace Brindlo::Engine {

struct JsonLimits {
    std::size_t maxBytes = 1u << 20;
    std::size_t maxDepth = 64;  // arrays and objects inside one another; a lone number is depth 0
};

// Why `text` cannot be read within `limits` ("larger than 1048576 bytes", "nested too deep:
// more than 64 levels", "not valid JSON near byte 12: ..."); none when it can.
std::optional<std::string> CheckJsonText(std::string_view text, const JsonLimits& limits);

// Reads the document into `out` in one pass within `limits`; false for any text it does
// not take on itself (a fault, a byte-order mark, an escaped surrogate, a number out of
// range), and `out` is then unspecified. What it reads, the general parser reads to the
// same tree.
bool ReadJsonDirect(std::string_view text, const JsonLimits& limits, nlohmann::json& out);
// The same, giving up (false) soon after `stop` is requested: for reads on a worker.
bool ReadJsonDirect(std::string_view text, const JsonLimits& limits, nlohmann::json& out, const std::stop_token& stop);

// The parsed document, or none with the reason in `error`.
template <class Json = nlohmann::json>
std::optional<Json> ParseJsonText(std::string_view text, const JsonLimits& limits, std::string* error = nullptr) {
    if constexpr (std::is_same_v<Json, nlohmann::json>) {
        Json direct;
        if (ReadJsonDirect(text, limits, direct)) return direct;
    }
    if (auto why = CheckJsonText(text, limits)) {
        if (error) *error = std::move(*why);
        return std::nullopt;
    }
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {  // the check reads the same grammar; kept for safety
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return json;
}

}  // namespace Brindlo::Engine
