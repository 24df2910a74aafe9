#pragma once
// Draws a subtree as one: the world-space renderers of the group's object and of
// everything under it sort among the rest of the scene at the group's layer and
// order, as a block in hierarchy place, and among each other by their own keys.
// A character made of several parts is moved in front of or behind a prop by
// its group's order; its parts never interleave with the prop. Groups nest.
// User-interface drawing (screen space) sorts by its canvases and ignores groups.
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Reflection.h"

namespace Brindlo::Engine {

class SortingGroup : public Component {
public:
    std::string sortingLayerName;  // looked up in the scene's SortingLayers; "" is Default
    int sortingOrder = 0;

    static void Describe(TypeBuilder<SortingGroup>& t) {
        t.Field("sortingLayerName", &SortingGroup::sortingLayerName).Field("sortingOrder", &SortingGroup::sortingOrder);
    }
};

}  // namespace Brindlo::Engine
