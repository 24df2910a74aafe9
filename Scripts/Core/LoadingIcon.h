/*
 * Declares a component that ties one endless rotation tween to its own enable and disable calls.
 */
#pragma once
// A spinning icon, shown while something loads.
#include "platform/engine.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

class LoadingIcon : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> androidLoadingIcon;
    Engine::Ref<Engine::SceneObject> iOSLoadingIcon;
    Engine::Ref<Engine::SceneObject> loadingIcon;
    Engine::Tween tweener;
    // Rotation covered by one loop: two full turns about z, the sign setting the direction.
    static inline const Engine::Vec3 rotateDestination{0, 0, -720};

    static void Describe(Engine::TypeBuilder<LoadingIcon>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Brindlo::Kestrun
