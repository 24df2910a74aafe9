#pragma once
// The content validator: loads every file of a content folder the way the game
// does and reports what would go wrong when it plays.
//
//   auto report = Brindlo::Validate::ValidateContent("Resources");
//   for (auto& line : report.errors) std::cout << line << "\n";   // file:/json/path: message
//
// Templates are loaded through the engine's type registry on a headless engine
// composed as the game composes it; on top of the registry's own load errors the
// story's rules are checked: action chains reach their clip's end, every stage
// has one passing option, animation and skin names exist in their skeletons,
// asset paths exist, and the level templates match GameConfig.levelCount.
#include <filesystem>
#include <string>
#include <vector>

namespace Brindlo::Validate {

struct Report {
    int files = 0;                    // content files checked
    std::vector<std::string> errors;  // "file:/json/path: message", file relative to the folder
};

// Checks every .json file under `contentDir` (a folder; see main.cpp for the checks on it).
Report ValidateContent(const std::filesystem::path& contentDir);

// Checks one template held in memory as if it were the file `file` (relative to
// `contentDir`), with the same checks and lines as ValidateContent; for tools that
// write templates (the story compiler checks what it is about to write).
std::vector<std::string> CheckTemplateText(const std::filesystem::path& contentDir, const std::string& file,
                                           const std::string& text);

// "kestrun-validate: 42 files, 0 errors"
std::string Summary(const Report& report);

}  // namespace Brindlo::Validate
