#pragma once
// Reads a level's story script (and the files it uses) into a Level: the
// sections, the snippets expanded, every statement read into its action.
#include <filesystem>
#include <memory>
#include <optional>

#include "tools/story/Level.h"

namespace Brindlo::Story {

// The files a level was read from, kept alive for the locations that point into them.
struct ReadLevel {
    std::vector<std::unique_ptr<SourceFile>> files;
    Level level;
};

// `resources`: the content folder, for the lengths of sounds.
std::optional<ReadLevel> ReadLevelScript(const std::filesystem::path& script, const std::string& shownPath,
                                         const std::filesystem::path& resources, Diagnostics& diagnostics);

// Does the script describe a level (it has stages), or only hold snippets and
// defaults for levels to use?
bool IsLevelScript(const std::filesystem::path& script);

}  // namespace Brindlo::Story
