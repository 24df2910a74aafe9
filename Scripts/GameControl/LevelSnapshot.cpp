#include "Scripts/GameControl/LevelSnapshot.h"

#include <string>

#include "Scripts/GameControl/ActionController.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/core/Camera.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/skeleton/SkeletonAnimation.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

namespace {

using Keeper = std::function<std::function<void()>(Engine::Component&)>;

// Copies `State` out of a component of kind `C` now; the returned step writes it back.
template <class C, class State>
Keeper Keep(State (*take)(const C&), void (*put)(C&, const State&)) {
    return [take, put](Engine::Component& component) -> std::function<void()> {
        auto* typed = dynamic_cast<C*>(&component);
        if (!typed) return {};
        Engine::Ref<C> ref(typed);
        return [ref, state = take(*typed), put] {
            if (C* c = ref.Get()) put(*c, state);
        };
    };
}

struct SpriteState {
    std::string sprite, sortingLayerName;
    Engine::Color color;
    int sortingOrder;
    bool flipX, flipY;
};

struct SkeletonState {
    std::string skin, animation, sortingLayerName;
    bool loop;
    float timeScale;
    int sortingOrder;
    Engine::Color color;  // the graphic's colour, for skeletons on a canvas
};

// A built skeleton is built again from its fields: the setup pose, the first
// skin and the first animation from its start, its tint opaque, as when the
// level was new. One not built yet is left to build itself when first shown.
void Rebuild(Engine::SkeletonInstance& skeleton, const SkeletonState& s) {
    skeleton.initialSkinName = s.skin;
    skeleton.animationName = s.animation;
    skeleton.loop = s.loop;
    skeleton.timeScale = s.timeScale;
    if (skeleton.IsValid()) skeleton.Initialize(true);
}

// One entry per kind of component whose look a level's clips change.
const std::vector<Keeper>& Keepers() {
    static const std::vector<Keeper> keepers{
        Keep<Engine::SpriteRenderer, SpriteState>(
            [](const Engine::SpriteRenderer& s) {
                return SpriteState{s.sprite, s.sortingLayerName, s.color, s.sortingOrder, s.flipX, s.flipY};
            },
            [](Engine::SpriteRenderer& s, const SpriteState& k) {
                s.sprite = k.sprite;
                s.sortingLayerName = k.sortingLayerName;
                s.color = k.color;
                s.sortingOrder = k.sortingOrder;
                s.flipX = k.flipX;
                s.flipY = k.flipY;
            }),
        Keep<Engine::SkeletonAnimation, SkeletonState>(
            [](const Engine::SkeletonAnimation& s) {
                return SkeletonState{s.initialSkinName, s.animationName, s.sortingLayerName, s.loop,
                                     s.timeScale,       s.sortingOrder,  {}};
            },
            [](Engine::SkeletonAnimation& s, const SkeletonState& k) {
                s.sortingLayerName = k.sortingLayerName;
                s.sortingOrder = k.sortingOrder;
                Rebuild(s, k);
            }),
        Keep<Engine::SkeletonGraphic, SkeletonState>(
            [](const Engine::SkeletonGraphic& s) {
                return SkeletonState{s.initialSkinName, s.animationName, {}, s.loop, s.timeScale, 0, s.color};
            },
            [](Engine::SkeletonGraphic& s, const SkeletonState& k) {
                s.color = k.color;
                Rebuild(s, k);
            }),
        Keep<Engine::Camera, float>([](const Engine::Camera& c) { return c.orthographicSize; },
                                    [](Engine::Camera& c, const float& size) { c.orthographicSize = size; }),
        Keep<Engine::Ui::CanvasGroup, float>([](const Engine::Ui::CanvasGroup& g) { return g.alpha; },
                                             [](Engine::Ui::CanvasGroup& g, const float& a) { g.alpha = a; }),
        Keep<Engine::Ui::Image, std::pair<Engine::Color, float>>(
            [](const Engine::Ui::Image& i) { return std::pair{i.color, i.fillAmount}; },
            [](Engine::Ui::Image& i, const std::pair<Engine::Color, float>& k) {
                i.color = k.first;
                i.fillAmount = k.second;
            }),
        Keep<Engine::Ui::Text, std::pair<Engine::Color, std::string>>(
            [](const Engine::Ui::Text& t) { return std::pair{t.color, t.text}; },
            [](Engine::Ui::Text& t, const std::pair<Engine::Color, std::string>& k) {
                t.color = k.first;
                t.text = k.second;
            }),
        // A shown emitter (rain, bubbles) has been filling the air through the failed
        // attempt; it starts again as it did when the level was new, prewarm and all.
        // One hidden now is cleared by hiding and played again by being shown.
        Keep<Engine::ParticleEmitter, bool>([](const Engine::ParticleEmitter& e) { return e.IsEmitting(); },
                                            [](Engine::ParticleEmitter& e, const bool& emitting) {
                                                if (!e.IsActiveAndEnabled()) return;
                                                e.Clear();
                                                if (emitting) e.Play();
                                                else e.Stop();
                                            }),
        // A sound an action left looping would play on into the new attempt.
        Keep<Engine::AudioSource, bool>([](const Engine::AudioSource&) { return false; },
                                        [](Engine::AudioSource& a, const bool&) {
                                            if (a.IsPlaying()) a.Stop();
                                        }),
        // The action's own run-time marks; its tweens were completed before the restore.
        Keep<ActionController, bool>([](const ActionController&) { return false; },
                                     [](ActionController& a, const bool&) {
                                         a.hasStopped = false;
                                         a.tweener = {};
                                         a.sequence = {};
                                     }),
    };
    return keepers;
}

}  // namespace

LevelSnapshot LevelSnapshot::Capture(Engine::SceneObject& root) {
    LevelSnapshot snapshot;
    snapshot.CaptureTree(root);
    return snapshot;
}

void LevelSnapshot::CaptureTree(Engine::SceneObject& object) {
    ObjectState state;
    state.object = &object;
    state.parent = object.Parent();
    state.siblingIndex = object.SiblingIndex();
    state.active = object.ActiveSelf();
    state.transform = object.GetTransform();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Engine::Component& component = object.ComponentAt(i);
        ComponentState kept{&component, component.Enabled(), {}};
        for (const Keeper& keeper : Keepers())
            if ((kept.restore = keeper(component))) break;
        state.components.push_back(std::move(kept));
    }
    objects_.push_back(std::move(state));
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CaptureTree(object.Child(i));
}

void LevelSnapshot::Restore() const {
    // Nothing of the failed attempt runs on: completing its tweens may even have
    // started the next actions of a chain.
    for (const ObjectState& s : objects_) {
        if (Engine::SceneObject* object = s.object.Get()) Engine::Tweens::KillAll(*object);
        for (const ComponentState& c : s.components) {
            Engine::Component* component = c.component.Get();
            if (!component) continue;
            Engine::Tweens::KillAll(*component);
            component->StopAllRoutines();
            component->CancelInvoke();
        }
    }
    // Places (an action may have reordered siblings), parents before children.
    for (const ObjectState& s : objects_) {
        Engine::SceneObject* object = s.object.Get();
        if (!object) continue;
        if (Engine::SceneObject* parent = s.parent.Get(); parent && object->Parent() != parent) object->SetParent(parent);
        if (object->SiblingIndex() != s.siblingIndex) object->SetSiblingIndex(s.siblingIndex);
        object->GetTransform() = s.transform;
    }
    for (const ObjectState& s : objects_) {
        for (const ComponentState& c : s.components) {
            Engine::Component* component = c.component.Get();
            if (!component) continue;
            if (c.restore) c.restore();
            if (component->Enabled() != c.enabled) component->SetEnabled(c.enabled);
        }
    }
    // Hidden ones first, deepest first, so nothing is shown for a moment on the way.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
        if (Engine::SceneObject* object = it->object.Get(); object && !it->active && object->ActiveSelf())
            object->SetActive(false);
    for (const ObjectState& s : objects_)
        if (Engine::SceneObject* object = s.object.Get(); object && s.active && !object->ActiveSelf())
            object->SetActive(true);
}

}  // namespace Brindlo::Kestrun
