#include "Scripts/Misc/RecordReader.h"

#include <cstdint>
#include <optional>

#include "platform/engine/core/JsonText.h"

namespace Brindlo::Kestrun {
namespace {

// Records are flat objects of a few numbers: anything near these bounds is damage.
constexpr Engine::JsonLimits RecordLimits{64u << 10, 16};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Walks the members of an object whose text does not parse as a whole.
class MemberScanner {
public:
    explicit MemberScanner(std::string_view text) : text_(text) {}

    // Each member whose name and value read on their own; stops where the object's
    // shape itself breaks. None when the text does not even open an object.
    std::optional<nlohmann::json> Salvage() {
        SkipBlanks();
        if (!Take('{')) return std::nullopt;
        nlohmann::json members = nlohmann::json::object();
        for (;;) {
            SkipBlanks();
            if (at_ >= text_.size() || text_[at_] != '"') break;
            std::string_view name = StringToken();
            SkipBlanks();
            if (name.empty() || !Take(':')) break;
            SkipBlanks();
            std::string_view value = ValueToken();
            auto key = Engine::ParseJsonText(name, RecordLimits);
            auto parsed = Engine::ParseJsonText(value, RecordLimits);
            if (key && key->is_string() && parsed) members[key->get<std::string>()] = std::move(*parsed);
            SkipBlanks();
            if (!Take(',')) break;
        }
        return members;
    }

private:
    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }
    bool Take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    // From the opening quote through the closing one; empty when it never closes.
    std::string_view StringToken() {
        const std::size_t start = at_++;
        while (at_ < text_.size() && text_[at_] != '"') at_ += text_[at_] == '\\' ? 2 : 1;
        if (at_ >= text_.size()) return {};
        ++at_;
        return text_.substr(start, at_ - start);
    }
    // Up to the comma or brace that ends the member, outside strings and brackets.
    std::string_view ValueToken() {
        const std::size_t start = at_;
        int depth = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                if (StringToken().empty()) break;
                continue;
            }
            if (depth == 0 && (c == ',' || c == '}')) break;
            if (c == '[' || c == '{') ++depth;
            if (c == ']' || c == '}') --depth;
            ++at_;
        }
        std::string_view value = text_.substr(start, at_ - start);
        while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
        return value;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

RecordReader::RecordReader(std::string_view text) {
    std::string why;
    if (auto parsed = Engine::ParseJsonText(text, RecordLimits, &why)) {
        root_ = std::move(*parsed);
    } else if (text.size() <= RecordLimits.maxBytes) {
        if (auto salvaged = MemberScanner(text).Salvage()) {
            root_ = std::move(*salvaged);
            problems_.push_back(why + "; its members were read one by one");
        }
    }
    valid_ = root_.is_object();
    if (!valid_) problems_.push_back("not a JSON object");
}

const nlohmann::json* RecordReader::Member(const char* member) {
    if (!valid_) return nullptr;
    auto it = root_.find(member);
    if (it == root_.end()) {
        problems_.push_back(std::string("member ") + member + " is missing");
        return nullptr;
    }
    return &*it;
}

void RecordReader::Read(const char* member, int& value, int low, int high) {
    const nlohmann::json* j = Member(member);
    if (!j) return;
    if (!j->is_number_integer()) {
        problems_.push_back(std::string("member ") + member + " is not a whole number");
        return;
    }
    // Non-negative numbers are read as unsigned; past the signed range they are out of any range.
    const bool huge = j->is_number_unsigned() && j->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX);
    const std::int64_t v = huge ? INT64_MAX : j->get<std::int64_t>();
    if (v < low || v > high) {
        problems_.push_back(std::string("member ") + member + " is outside " + std::to_string(low) + ".." +
                            std::to_string(high));
        return;
    }
    value = static_cast<int>(v);
}

void RecordReader::Read(const char* member, bool& value) {
    const nlohmann::json* j = Member(member);
    if (!j) return;
    if (j->is_boolean()) {
        value = j->get<bool>();
        return;
    }
    problems_.push_back(std::string("member ") + member + " is not true or false");
}

}  // namespace Brindlo::Kestrun
