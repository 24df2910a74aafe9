#include "Scripts/Misc/RecordReader.h"

#include <cstdint>

namespace Brindlo::Kestrun {

RecordReader::RecordReader(const std::string& text) {
    root_ = nlohmann::json::parse(text, nullptr, false);
    valid_ = !root_.is_discarded() && root_.is_object();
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

void RecordReader::Read(const char* member, int& value) {
    const nlohmann::json* j = Member(member);
    if (!j) return;
    if (j->is_number_integer()) {
        auto v = j->get<std::int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) {
            value = static_cast<int>(v);
            return;
        }
    }
    problems_.push_back(std::string("member ") + member + " is not a 32-bit whole number");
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
