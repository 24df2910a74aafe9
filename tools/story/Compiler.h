#pragma once
// The story compiler: a level's script (Resources/Stories/LevelN.story) becomes the
// level template the game loads (Resources/LevelNormal/LevelN.json).
//
//   auto result = Brindlo::Story::CompileScript("Resources/Stories/Level1.story", "Resources");
//   if (!result.errors.empty()) ...   // "Resources/Stories/Level1.story:12:5: message"
//
// The template is then checked the way kestrun-validate checks content; what it
// finds is reported at the script line that made that part of the template.
#include <filesystem>
#include <string>
#include <vector>

namespace Brindlo::Story {

struct Compiled {
    std::string name;          // "Level1"
    std::string templateFile;  // "LevelNormal/Level1.json", relative to the content folder
    std::string text;          // the template, as it is written; empty when there are errors
    std::vector<std::string> errors;  // "file:line:column: message", in script order
    std::string scene;         // the scene at each stage's start (kestrun-story --scene)
};

// `script` is shown in errors as it is given; `resources` is the content folder
// the template will live in (its art, sounds and rigs are checked there).
Compiled CompileScript(const std::filesystem::path& script, const std::filesystem::path& resources);

// The level scripts of a content folder: Stories/*.story that have stages, by name.
// The others hold snippets and defaults that levels use.
std::vector<std::filesystem::path> LevelScripts(const std::filesystem::path& resources);

}  // namespace Brindlo::Story
