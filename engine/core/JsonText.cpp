/*
 * Checks JSON text for size, nesting depth and syntax without building a tree. CheckJsonText turns
 * away oversized text before parsing, then runs nlohmann's event parser with a DepthGauge, which
 * keeps just a depth count and an error text. A callback that returns false ends the parse, so a
 * depth fault or a syntax fault reaches the caller as one message; an empty optional means the
 * text passed.
 */
#include "platform/engine/core/JsonText.h"

#include <nlohmann/json.hpp>

namespace Brindlo::Engine {
namespace {

// Counts open arrays and objects while nlohmann's event parser (which keeps its own
// stack on the heap) walks the text; stops at the first level too many.
class DepthGauge final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DepthGauge(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    std::optional<std::string> error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        std::string what = e.what();
        // nlohmann's "[json.exception.parse_error.101] parse error at line 1, column 2: " says it twice.
        if (auto colon = what.find(": "); what.starts_with("[json.") && colon != std::string::npos)
            what.erase(0, colon + 2);
        error = "not valid JSON near byte " + std::to_string(position) + ": " + what;
        return false;
    }

private:
    bool Open() {
        // With a limit of 2, the third opening bracket of [[[ raises depth_ to 3 and stops the
        // parse there.
        if (++depth_ <= maxDepth_) return true;
        error = "nested too deep: more than " + std::to_string(maxDepth_) + " levels";
        return false;
    }
    bool Close() {
        // This cannot pass below zero: the parser reports an end only for a container it opened.
        --depth_;
        return true;
    }

    std::size_t maxDepth_;
    std::size_t depth_ = 0;
};

}  // namespace

std::optional<std::string> CheckJsonText(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) return "larger than " + std::to_string(limits.maxBytes) + " bytes";
    DepthGauge gauge(limits.maxDepth);
    // The parser also rejects text left over after the first value.
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &gauge)) return std::nullopt;
    return gauge.error ? *gauge.error : std::string("not valid JSON");
}

}  // namespace Brindlo::Engine
