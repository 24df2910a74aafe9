#pragma once
// A Level written out as the level template the game loads (docs/content.md,
// "How a level is built"), with a map from each part of the template back to the
// script line it came from.
#include <string>
#include <utility>
#include <vector>

#include "tools/story/Level.h"

namespace Brindlo::Story {

class SourceMap {
public:
    void Add(std::string jsonPath, const Loc& at) { entries_.emplace_back(std::move(jsonPath), at); }
    // The script location of the deepest recorded part containing `jsonPath`
    // ("/children/4/components/0/lstChooseItem/1" finds the option's line).
    Loc Find(const std::string& jsonPath) const;

private:
    std::vector<std::pair<std::string, Loc>> entries_;
};

struct Template {
    OrderedJson json;
    SourceMap map;
};

// Faults the template's own structure shows (an unknown "stop" label) go to `diagnostics`.
Template Emit(const Level& level, Diagnostics& diagnostics);

// The template's text as committed: one-space indentation, a newline at the end.
std::string TemplateText(const OrderedJson& json);

}  // namespace Brindlo::Story
