#pragma once
// Small steps the screens share on widgets that content may leave out: each
// does nothing for a missing object or a missing canvas group.
#include "platform/engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun::WidgetSteps {

inline void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
inline void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) { SetActive(object.Get(), active); }

inline void SetGroupAlpha(Engine::SceneObject* object, float alpha) {
    if (auto* group = object ? object->GetComponent<Engine::Ui::CanvasGroup>() : nullptr) group->alpha = alpha;
}

// Sets the group's alpha to `from` and fades it to `to`.
inline void FadeGroup(Engine::SceneObject* object, float from, float to, float duration) {
    auto* group = object ? object->GetComponent<Engine::Ui::CanvasGroup>() : nullptr;
    if (!group) return;
    group->alpha = from;
    Engine::Tweens::To(Engine::Field(*group, group->alpha), to, duration);
}

}  // namespace Brindlo::Kestrun::WidgetSteps
