// Written exactly in the compact form stored records use: members in
// declaration order, no white space.
#include "Scripts/Misc/LevelData.h"

#include <algorithm>

#include "Scripts/Misc/RecordReader.h"

namespace Brindlo::Kestrun {
namespace {
// A record may have been brought into line with more levels than this build has (the
// level manager then lowers what points past them), but not with more than this.
constexpr int MaxRecordedLevels = 10000;
// A stage index is current x 10 + stage id + 11, and the story stage has the id 99.
constexpr int StageIndexSpan = 10;
constexpr int StoryStageIndexReach = 99 + 11;
}  // namespace

std::string LevelData::ToJson() const {
    return "{\"lastProcessing\":" + std::to_string(lastProcessing) + ",\"current\":" + std::to_string(current) +
           ",\"lastWin\":" + std::to_string(lastWin) + ",\"count\":" + std::to_string(count) +
           ",\"maxStageIndex\":" + std::to_string(maxStageIndex) +
           ",\"playedStageIndex\":" + std::to_string(playedStageIndex) + "}";
}

// Level ids are checked against the level count the record itself was brought into line
// with: after an update that removed levels, the level manager lowers what it must.
LevelData LevelData::FromJson(const std::string& text, int levelCount, std::vector<std::string>* problems) {
    LevelData d(levelCount);
    RecordReader reader(text);
    int stored = levelCount;
    reader.Read("count", stored, 1, std::max(levelCount, MaxRecordedLevels));
    const int levels = std::max(stored, 1);
    reader.Read("lastProcessing", d.lastProcessing, 0, levels);
    reader.Read("current", d.current, 0, levels - 1);
    reader.Read("lastWin", d.lastWin, -1, levels - 1);
    d.count = stored;
    const int maxStage = levels * StageIndexSpan + StoryStageIndexReach;
    reader.Read("maxStageIndex", d.maxStageIndex, 0, maxStage);
    reader.Read("playedStageIndex", d.playedStageIndex, 0, maxStage);
    if (problems) *problems = reader.Problems();
    return d;
}

}  // namespace Brindlo::Kestrun
