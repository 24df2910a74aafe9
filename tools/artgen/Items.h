// Everyday objects, each drawn in a 200 x 200 box: shown on option cards and as props.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace Art {

// Every item by name.
std::map<std::string, std::function<std::string()>> Items();
// The picture a player taps: the item on a cream card, 256 x 256.
std::string OptionCard(const std::string& item);
// A prop: the item alone, w x h pixels, the 200 box stretched to it.
std::string Prop(const std::string& item, int w, int h);

}  // namespace Art
