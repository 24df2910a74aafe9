// Written exactly in the compact form stored records use: members in
// declaration order, no white space.
#include "Scripts/Misc/LevelData.h"

#include "Scripts/Misc/RecordReader.h"

namespace Brindlo::Kestrun {

std::string LevelData::ToJson() const {
    return "{\"lastProcessing\":" + std::to_string(lastProcessing) + ",\"current\":" + std::to_string(current) +
           ",\"lastWin\":" + std::to_string(lastWin) + ",\"count\":" + std::to_string(count) +
           ",\"maxStageIndex\":" + std::to_string(maxStageIndex) +
           ",\"playedStageIndex\":" + std::to_string(playedStageIndex) + "}";
}

LevelData LevelData::FromJson(const std::string& text, int levelCount, std::vector<std::string>* problems) {
    LevelData d(levelCount);
    RecordReader reader(text);
    reader.Read("lastProcessing", d.lastProcessing);
    reader.Read("current", d.current);
    reader.Read("lastWin", d.lastWin);
    reader.Read("count", d.count);
    reader.Read("maxStageIndex", d.maxStageIndex);
    reader.Read("playedStageIndex", d.playedStageIndex);
    if (problems) *problems = reader.Problems();
    return d;
}

}  // namespace Brindlo::Kestrun
