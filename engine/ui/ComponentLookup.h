#pragma once
// Internal: component lookups the UI makes every frame.
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/core/SceneObject.h"

namespace Brindlo::Engine::Ui::Detail {

// What object.GetComponent<C>() finds, for a final C: an exact type test in place
// of a cast through each component's class tree.
template <class C>
C* FindComponent(const SceneObject& object) {
    static_assert(std::is_final_v<C>, "an exact type test misses subclasses");
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (c.IsExactly<C>() && !c.IsDestroyed()) return static_cast<C*>(&c);
    }
    return nullptr;
}

}  // namespace Brindlo::Engine::Ui::Detail
