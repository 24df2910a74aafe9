#pragma once
#include <string>
#include <vector>

namespace Brindlo::Kestrun {

// The user record, stored as compact JSON under "Data".
struct UserData {
    int appOpenCount = 0;
    bool firstOpen = true;

    std::string ToJson() const;
    // Members that are missing or bad keep their defaults; `problems` says which.
    static UserData FromJson(const std::string& text, std::vector<std::string>* problems = nullptr);
};

}  // namespace Brindlo::Kestrun
