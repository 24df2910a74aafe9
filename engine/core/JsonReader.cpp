// A direct reader for the common case of outside JSON: one pass over the text that
// checks the limits while it builds the tree, several times faster than the general
// parser's lexer. It reads exactly the general parser's grammar and gives the same
// tree; whatever it does not take on itself (a byte-order mark, an escaped surrogate
// pair, any fault) it declines, and the general path reads the text and explains.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/core/JsonText.h"

namespace Brindlo::Engine {
namespace {

using Json = nlohmann::json;

// A recursive-descent reader over the text from at_ to end_. at_ only moves forward, and a parsing
// method that returns true leaves it just past what it read. False means declined: it passes
// straight up through the callers, and neither at_ nor the half-built output is of use afterwards,
// so nothing here backtracks or gives a reason. Recursion follows nesting, so maxDepth_ also
// bounds the stack.
class Reader {
public:
    Reader(std::string_view text, std::size_t maxDepth, const std::stop_token* stop)
        : at_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth), stop_(stop) {}

    // Value stops right after its own text, so the final comparison is what turns down trailing
    // content such as {} x.
    bool Document(Json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return at_ == end_;
    }

private:
    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool Take(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    // The length is compared first, so memcmp cannot read past end_ on a cut-off "tru". For
    // "truex" it succeeds, and the caller stops at the x.
    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0)
            return false;
        at_ += word.size();
        return true;
    }

    // depth counts the containers already open around this value; scalars do not add to it. An
    // object or array at the top gets depth 1, so with a limit of 2, [[1]] is read and [[[1]]] is
    // declined.
    bool Value(Json& out, std::size_t depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return Object(out, depth + 1);
            case '[': return Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't': out = true; return Word("true");
            case 'f': out = false; return Word("false");
            case 'n': out = nullptr; return Word("null");
            default: return Number(out);
        }
    }

    bool Stopped() const { return stop_ && stop_->stop_requested(); }

    bool Object(Json& out, std::size_t depth) {
        // The stop request is polled here, at the start of an object, rather than per character; a
        // stop looks like any other decline.
        if (depth > maxDepth_ || Stopped()) return false;
        ++at_;
        out = Json::object();
        auto& members = *out.get_ptr<Json::object_t*>();
        SkipSpace();
        if (Take('}')) return true;
        for (;;) {
            std::string key;
            // String expects to stand on the quote, so that is checked first. After a comma this
            // also turns down a closing brace, as in {"a":1,}.
            if (at_ == end_ || *at_ != '"' || !String(key)) return false;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            Json value;
            if (!Value(value, depth)) return false;
            members.insert_or_assign(std::move(key), std::move(value));  // the last of equal keys stays
            SkipSpace();
            if (Take('}')) return true;
            if (!Take(',')) return false;
            SkipSpace();
        }
    }

    bool Array(Json& out, std::size_t depth) {
        if (depth > maxDepth_) return false;
        ++at_;
        out = Json::array();
        auto& items = *out.get_ptr<Json::array_t*>();
        SkipSpace();
        if (Take(']')) return true;
        for (;;) {
            // The element is read in place. Nested values grow only their own containers, so the
            // reference from emplace_back stays valid until this call returns.
            if (!Value(items.emplace_back(), depth)) return false;
            SkipSpace();
            if (Take(']')) return true;
            if (!Take(',')) return false;
            SkipSpace();
        }
    }

    static bool InRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

    // One UTF-8 sequence of two to four bytes, as RFC 3629 allows them.
    bool Utf8Sequence() {
        auto byte = [&](std::ptrdiff_t i) -> unsigned char { return static_cast<unsigned char>(at_[i]); };
        const std::ptrdiff_t left = end_ - at_;
        const unsigned char lead = byte(0);
        auto tail = [&](std::ptrdiff_t i) { return InRange(byte(i), 0x80, 0xBF); };
        std::ptrdiff_t length = 0;
        // 0xC0 and 0xC1 are left out because they could only encode ASCII in two bytes.
        if (InRange(lead, 0xC2, 0xDF)) {
            length = 2;
            if (left < 2 || !tail(1)) return false;
        } else if (InRange(lead, 0xE0, 0xEF)) {
            length = 3;
            if (left < 3) return false;
            // The second byte's range narrows for two leads: after 0xE0 it starts at 0xA0 to keep
            // out overlong forms, after 0xED it ends at 0x9F to keep out surrogates.
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
            if (!InRange(byte(1), low, high) || !tail(2)) return false;
        } else if (InRange(lead, 0xF0, 0xF4)) {
            length = 4;
            if (left < 4) return false;
            // Likewise 0xF0 needs at least 0x90 next, and 0xF4 at most 0x8F, which is where
            // U+10FFFF ends.
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
            if (!InRange(byte(1), low, high) || !tail(2) || !tail(3)) return false;
        } else {
            return false;
        }
        at_ += length;
        return true;
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // \uXXXX outside the surrogates, written as UTF-8; a surrogate is declined.
    bool UnicodeEscape(std::string& out) {
        if (end_ - at_ < 4) return false;
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(at_[i]);
            if (digit < 0) return false;
            code = code * 16 + static_cast<unsigned>(digit);
        }
        if (code >= 0xD800 && code <= 0xDFFF) return false;
        at_ += 4;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // Two bytes carry 11 bits: code 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // Three bytes carry 16 bits: code 0x20AC becomes 0xE2 0x82 0xAC.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }

    bool Escape(std::string& out) {
        if (at_ == end_) return false;
        const char c = *at_++;
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': return UnicodeEscape(out);
            default: return false;
        }
    }

    // From the opening quote to past the closing one. Plain runs are copied whole.
    bool String(std::string& out) {
        ++at_;
        // run marks the first byte not yet copied. In ab\ncd, "ab" is appended at the backslash,
        // Escape adds the newline, and run restarts at the c.
        const char* run = at_;
        for (;;) {
            if (at_ == end_) return false;
            // Unsigned, as a plain char may be signed and bytes from 0x80 up would then fall under
            // the control-character test.
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                out.append(run, at_);
                ++at_;
                return true;
            }
            if (c == '\\') {
                out.append(run, at_);
                ++at_;
                if (!Escape(out)) return false;
                run = at_;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++at_;
            } else if (!Utf8Sequence()) {
                return false;
            }
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?: whole numbers as unsigned when not
    // negative, signed when negative, and as a double when they have a fraction, an
    // exponent, or do not fit 64 bits; as the general parser types them.
    bool Number(Json& out) {
        const char* start = at_;
        Take('-');
        if (at_ == end_) return false;
        // A leading zero ends the whole part: in 012 reading stops at the 1, and the caller
        // declines because no comma, bracket or end follows.
        if (*at_ == '0') {
            ++at_;
        } else if (IsDigit(*at_)) {
            while (at_ != end_ && IsDigit(*at_)) ++at_;
        } else {
            return false;
        }
        bool whole = true;
        if (at_ != end_ && *at_ == '.') {
            whole = false;
            ++at_;
            if (at_ == end_ || !IsDigit(*at_)) return false;
            while (at_ != end_ && IsDigit(*at_)) ++at_;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !IsDigit(*at_)) return false;
            while (at_ != end_ && IsDigit(*at_)) ++at_;
        }
        // 18446744073709551615 still fits and stays unsigned; one more overflows from_chars and
        // falls through to the double below. -0 counts as whole, so it becomes the integer 0.
        if (whole) {
            if (*start == '-') {
                std::int64_t value = 0;
                if (auto [end, error] = std::from_chars(start, at_, value); error == std::errc() && end == at_) {
                    out = value;
                    return true;
                }
            } else {
                std::uint64_t value = 0;
                if (auto [end, error] = std::from_chars(start, at_, value); error == std::errc() && end == at_) {
                    out = value;
                    return true;
                }
            }
        }
        // The scan above has already settled the grammar, since from_chars alone would take forms
        // JSON forbids, such as 1. with nothing after the point.
        double value = 0;
        auto [end, error] = std::from_chars(start, at_, value);
        if (end != at_) return false;
        if (error == std::errc::result_out_of_range) return false;  // the general path says what it makes of it
        if (error != std::errc()) return false;
        out = value;
        return true;
    }

    const char* at_;
    const char* end_;
    std::size_t maxDepth_;
    // Null when the caller gave no stop token; otherwise the token must outlive the Reader.
    const std::stop_token* stop_;
};

}  // namespace

// False means only that the text was not read here, and out may then hold part of a tree. The size
// is compared before anything is scanned.
bool ReadJsonDirect(std::string_view text, const JsonLimits& limits, nlohmann::json& out) {
    return text.size() <= limits.maxBytes && Reader(text, limits.maxDepth, nullptr).Document(out);
}

// A requested stop also gives false, so the result alone does not tell a stop from a fault; the
// token can.
bool ReadJsonDirect(std::string_view text, const JsonLimits& limits, nlohmann::json& out, const std::stop_token& stop) {
    return text.size() <= limits.maxBytes && Reader(text, limits.maxDepth, &stop).Document(out);
}

}  // namespace Brindlo::Engine
