// The stored records as the game reads them back: whatever the text, the record read
// is within its ranges, so writing it and reading it again finds nothing to repair.
#include <string>
#include <vector>

#include "Scripts/Misc/LevelData.h"
#include "Scripts/Misc/UserData.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Brindlo;
    const std::string text(Fuzz::Text(bytes, size));
    for (int levelCount : {1, 40}) {
        Kestrun::LevelData level = Kestrun::LevelData::FromJson(text, levelCount);
        std::vector<std::string> problems;
        const std::string written = level.ToJson();
        Fuzz::Require(Kestrun::LevelData::FromJson(written, levelCount, &problems).ToJson() == written);
        Fuzz::Require(problems.empty());
    }
    Kestrun::UserData user = Kestrun::UserData::FromJson(text);
    std::vector<std::string> problems;
    Fuzz::Require(Kestrun::UserData::FromJson(user.ToJson(), &problems).ToJson() == user.ToJson());
    Fuzz::Require(problems.empty());
    return 0;
}
