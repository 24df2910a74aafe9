#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Reflection.h"

namespace Brindlo::Engine {

// An orthographic 2D camera. Its aspect is the screen's width / height.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0, 0, 0, 1};
    int depth = 0;

    float Aspect() const;
    static void Describe(TypeBuilder<Camera>& t) {
        t.Field("orthographicSize", &Camera::orthographicSize)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("depth", &Camera::depth);
    }
    // The camera of the object tagged "MainCamera", if any.
    static Camera* Main(const class Scene& scene);
};

}  // namespace Brindlo::Engine
