/*
 * Runs nlohmann's SAX parser over the text with a handler that keeps no values, only a count and a
 * stack of open containers. Scalars and container starts pass through Value, which advances the
 * enclosing array's index and checks the total; a container then pushes a Frame and its end pops
 * it. A handler that returns false stops the parse, and CheckJsonShape returns the error it left.
 * JoinPointer turns the stack's keys and indices into a path, and the loader uses it for its own
 * errors.
 */
#include "engine/skeleton/JsonGuard.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

namespace Brindlo::Engine::Skeletal::Detail {
namespace {

using Json = nlohmann::json;

class Guard final : public nlohmann::json_sax<Json> {
public:
    Guard(std::size_t maxValues, std::size_t maxDepth) : maxValues_(maxValues), maxDepth_(maxDepth) {}

    std::optional<LoadError> error;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }

    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        Frame& frame = stack_.back();
        frame.key = key;
        frame.hasKey = true;
        // The frame's key is set before this test, so the reported path ends in the repeated key
        // itself.
        if (!frame.keys.insert(key).second) return Fail("duplicate key \"" + key + "\"");
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        std::string what = e.what();
        // Drop nlohmann's "[json.exception.parse_error.101] " tag; keep its explanation.
        if (auto close = what.find("] "); what.starts_with("[json.") && close != std::string::npos)
            what.erase(0, close + 2);
        // Path names the last key or value begun, which may sit just before the faulty byte.
        error = LoadError{Path(), "not valid JSON near byte " + std::to_string(position) + ": " + what};
        return false;
    }

private:
    struct Frame {
        bool array = false;
        bool hasKey = false;
        std::size_t index = 0;  // array: number of values seen so far
        std::string key;
        std::unordered_set<std::string> keys;
    };

    // The index goes up before the limit test, so Path can name the value that broke it.
    // Containers count too: {"a":[1,2]} is four values.
    bool Value() {
        if (!stack_.empty() && stack_.back().array) ++stack_.back().index;
        if (++values_ > maxValues_)
            return Fail("more than " + std::to_string(maxValues_) + " JSON values");
        return true;
    }
    bool Open(bool array) {
        if (!Value()) return false;
        // With maxDepth_ 2, [[1]] passes and a third bracket fails, as two frames are already
        // open.
        if (stack_.size() >= maxDepth_)
            return Fail("nested deeper than " + std::to_string(maxDepth_) + " levels");
        stack_.emplace_back().array = array;
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }
    bool Fail(std::string message) {
        error = LoadError{Path(), std::move(message)};
        return false;
    }
    std::string Path() const {
        std::vector<std::string> segments;
        for (const Frame& f : stack_) {
            // The index was raised when the value began, hence the minus one; an array with no
            // value yet adds no segment. Inside the name of the second bone this yields
            // /bones/1/name.
            if (f.array && f.index > 0) segments.push_back(std::to_string(f.index - 1));
            else if (!f.array && f.hasKey) segments.push_back(f.key);
        }
        return JoinPointer(segments);
    }

    std::size_t maxValues_, maxDepth_;
    std::size_t values_ = 0;
    std::vector<Frame> stack_;
};

}  // namespace

std::optional<LoadError> CheckJsonShape(std::string_view text, std::size_t maxValues, std::size_t maxDepth) {
    Guard guard(maxValues, maxDepth);
    bool ok = Json::sax_parse(text.begin(), text.end(), &guard);
    if (ok) return std::nullopt;
    if (guard.error) return guard.error;
    return LoadError{"", "not valid JSON"};
}

std::string JoinPointer(const std::vector<std::string>& segments) {
    std::string out;
    for (const std::string& s : segments) {
        out += '/';
        // Escaping one input character at a time keeps the ~ of a fresh ~1 from being escaped
        // again: "a/b" gives /a~1b.
        for (char c : s) {
            if (c == '~') out += "~0";
            else if (c == '/') out += "~1";
            else out += c;
        }
    }
    return out;
}

}  // namespace Brindlo::Engine::Skeletal::Detail
