#pragma once
// One statement of a clip ("move Plank to -1.6,-2.95 in 0.5 ease OutBounce")
// read into one action. The verbs and their words are listed in docs/content.md.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/story/Level.h"

namespace Brindlo::Story {

// What a statement may name, and the defaults of the level.
struct ActionScope {
    const std::map<std::string, const WorldObject*>& objects;  // by path below World: "Hero", "Clouds/Tile1"
    const std::map<std::string, Vec3>& places;
    const std::map<std::string, std::vector<Token>>& defaults;  // verb -> its default modifiers
    std::filesystem::path resources;
};

bool IsVerb(const std::string& word);
// "move, jump, ..." for messages.
std::string VerbList();

// Nothing when the statement is wrong; the fault is in `diagnostics`.
std::optional<Action> ReadAction(const std::vector<Token>& statement, const ActionScope& scope,
                                 Diagnostics& diagnostics);

// Why this action cannot lead a step (its callback would not carry the chain on
// at its end), or "" when it can.
std::string WhyNotLead(const Action& action);

// The length of a sound file of the content, in seconds; nothing when there is
// no readable file at that resource path (with or without ".wav" / ".ogg").
std::optional<double> SoundLength(const std::filesystem::path& resources, const std::string& resourcePath);

}  // namespace Brindlo::Story
