#pragma once
// Reads a stored record member by member: a member that is missing or of the
// wrong type keeps its default and is noted, so one bad member never costs the
// rest of the record.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Brindlo::Kestrun {

class RecordReader {
public:
    explicit RecordReader(const std::string& text);

    void Read(const char* member, int& value);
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
