#pragma once
// What `kestrun notifications` would print for a data folder, one JSON value a reminder.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/Reports.h"

namespace Brindlo::Testing {

inline std::vector<nlohmann::json> ListedReminders(const std::filesystem::path& dataDir) {
    std::ostringstream out, err;
    EXPECT_EQ(Services::PrintNotifications(dataDir, out, err), 0) << err.str();
    std::vector<nlohmann::json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace Brindlo::Testing
