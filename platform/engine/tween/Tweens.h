/*
 * Forwards tween calls to the current engine's TweenSystem, so game code needs no reference to it.
 * The class keeps no state: the templates here ask System() on each call, pass their arguments on
 * when it returns one, and otherwise fall back to Missing() or a count of 0. Complete calls are
 * kill calls with the complete flag set.
 */
#pragma once
// The tween calls for game code, on the current engine's tween system:
//
//   Tweens::Move(card, {0, 2, 0}, 0.4f).SetEase(Ease::OutBack);
//   Tweens::To(Field(glow, glow.color.a), 0.0f, 0.25f).SetDelay(1);
//   Tweens::KillAll(card);
//
// The system must have been installed (TweenSystem::Install at start-up); without
// one these log an error once and return handles that do nothing.
#include "platform/engine/tween/TweenSystem.h"

namespace Brindlo::Engine {

class Tweens {
public:
    Tweens() = delete;

    // The current engine's tween system, or null.
    static TweenSystem* System();

    static TweenBuilder Move(SceneObject& object, Vec3 to, float duration);
    static TweenBuilder MoveXY(SceneObject& object, Vec2 to, float duration);
    static TweenBuilder Scale(SceneObject& object, Vec3 to, float duration);
    static TweenBuilder Scale(SceneObject& object, float to, float duration);
    static TweenBuilder Rotate(SceneObject& object, Vec3 eulerDegrees, float duration);
    static TweenBuilder RotateZ(SceneObject& object, float degrees, float duration);
    static TweenBuilder Jump(SceneObject& object, Vec3 to, float power, int count, float duration);
    // These default arguments repeat the ones in TweenSystem and are filled in at the caller, so a
    // change must be made in both headers.
    static TweenBuilder ShakePosition(SceneObject& object, float duration, Vec3 strength, int vibrato = 10,
                                      float randomness = 90, bool fadeOut = true);
    static TweenBuilder ShakeRotation(SceneObject& object, float duration, Vec3 strength, int vibrato = 10,
                                      float randomness = 90, bool fadeOut = true);
    static TweenBuilder OrthoSize(Camera& camera, float to, float duration);

    // T is deduced from the field alone, so an end value of plain 0 converts to float for a float
    // field.
    template <TweenValue T>
    static TweenBuilder To(FieldTarget<T> target, std::type_identity_t<T> to, float duration) {
        if (TweenSystem* s = System()) return s->To<T>(std::move(target), to, duration);
        return Missing();
    }
    // No parameter lets T be deduced here, so callers name it, as in To<float>(owner, get, set, 1,
    // 0.5f).
    template <TweenValue T>
    static TweenBuilder To(Ref<Object> owner, std::type_identity_t<std::function<T()>> get,
                           std::type_identity_t<std::function<void(T)>> set, std::type_identity_t<T> to,
                           float duration) {
        if (TweenSystem* s = System()) return s->To<T>(std::move(owner), std::move(get), std::move(set), to, duration);
        return Missing();
    }
    // T comes from `from` only: 0.0f to 1 animates a float, while a start of plain 0 deduces int
    // and fails TweenValue.
    template <TweenValue T>
    static TweenBuilder Value(Ref<Object> owner, T from, std::type_identity_t<T> to, float duration,
                              std::type_identity_t<std::function<void(T)>> set) {
        if (TweenSystem* s = System()) return s->Value<T>(std::move(owner), from, to, duration, std::move(set));
        return Missing();
    }

    static SequenceBuilder Sequence();

    static int KillAll(bool complete = false);
    static int KillAll(const Object& target, bool complete = false);
    // Matches by the Ref's identity, without dereferencing it here. With no system the result is
    // 0, the same as when nothing matched.
    template <class T>
    static int KillAll(const Ref<T>& target, bool complete = false) {
        TweenSystem* s = System();
        return s ? s->KillAll(target, complete) : 0;
    }
    static int KillById(TweenId id, bool complete = false);
    static int CompleteAll() { return KillAll(true); }
    static int CompleteAll(const Object& target) { return KillAll(target, true); }
    template <class T>
    static int CompleteAll(const Ref<T>& target) {
        return KillAll(target, true);
    }
    static int CompleteById(TweenId id) { return KillById(id, true); }

private:
    // Stands in for a builder when System() is null, so chained options still compile and run.
    static TweenBuilder Missing();
};

}  // namespace Brindlo::Engine
