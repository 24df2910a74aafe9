#pragma once
// Reads a stored record member by member: a member that is missing, of the wrong
// type or outside its range keeps its default and is noted, so one bad member never
// costs the rest of the record. Text that is not valid JSON as a whole (a lone
// surrogate escape, a cut-off tail) is read one member at a time.
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Brindlo::Kestrun {

class RecordReader {
public:
    explicit RecordReader(std::string_view text);

    void Read(const char* member, int& value, int low = INT_MIN, int high = INT_MAX);
    void Read(const char* member, bool& value);

    // What was wrong, in words; empty for a sound record.
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    const nlohmann::json* Member(const char* member);
    nlohmann::json root_;
    bool valid_ = false;
    std::vector<std::string> problems_;
};

}  // namespace Brindlo::Kestrun
