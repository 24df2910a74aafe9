#pragma once
#include <string>
#include <vector>

namespace Brindlo::Kestrun {

// The level-progress record, stored as compact JSON under "DataLevelNormal".
struct LevelData {
    int lastProcessing = 0;  // highest unlocked level id
    int current = 0;         // level the player is on
    int lastWin = -1;        // highest level id ever won
    int count = 0;           // level count the record was last brought into line with
    int maxStageIndex = 0;
    int playedStageIndex = 0;

    explicit LevelData(int levelCount = 0) : count(levelCount) {}

    std::string ToJson() const;
    // Members that are missing or bad keep the defaults of a record of `levelCount` levels.
    static LevelData FromJson(const std::string& text, int levelCount, std::vector<std::string>* problems = nullptr);
};

}  // namespace Brindlo::Kestrun
