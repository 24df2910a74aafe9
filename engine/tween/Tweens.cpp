/*
 * Offers tween creation and killing without a TweenSystem at hand. Each call finds the running
 * system and forwards its arguments unchanged. If there is none, creating calls log one error and
 * return a builder with a null system, while killing calls quietly return 0.
 */
#include "platform/engine/tween/Tweens.h"

#include "platform/engine/core/Log.h"

namespace Brindlo::Engine {

// Looked up on each call instead of cached, so a system installed later is picked up by the next
// call.
TweenSystem* Tweens::System() {
    Engine* engine = Engine::TryInstance();
    return engine ? engine->GetSystem<TweenSystem>() : nullptr;
}

// The returned builder has a null system, which its setters check for. A chain such as
// Move(...).SetEase(...).From(...) therefore runs to its end without effect, and callers need no
// check of their own.
TweenBuilder Tweens::Missing() {
    // Installing here could grow the engine's system list while it is being
    // ticked, so a missing system is reported instead.
    static bool reported = false;
    // The flag is shared by all creating calls and never reset, so a tween requested every frame
    // cannot flood the log.
    if (!reported) {
        reported = true;
        Log::Error("tweens used without a tween system; call TweenSystem::Install(engine) at start-up");
    }
    return TweenBuilder(nullptr, {});
}

TweenBuilder Tweens::Move(SceneObject& object, Vec3 to, float duration) {
    if (TweenSystem* s = System()) return s->Move(object, to, duration);
    return Missing();
}
TweenBuilder Tweens::MoveXY(SceneObject& object, Vec2 to, float duration) {
    if (TweenSystem* s = System()) return s->MoveXY(object, to, duration);
    return Missing();
}
TweenBuilder Tweens::Scale(SceneObject& object, Vec3 to, float duration) {
    if (TweenSystem* s = System()) return s->Scale(object, to, duration);
    return Missing();
}
// Forwards the single factor as it is; the system's own overload spreads it over the axes.
TweenBuilder Tweens::Scale(SceneObject& object, float to, float duration) {
    if (TweenSystem* s = System()) return s->Scale(object, to, duration);
    return Missing();
}
TweenBuilder Tweens::Rotate(SceneObject& object, Vec3 eulerDegrees, float duration) {
    if (TweenSystem* s = System()) return s->Rotate(object, eulerDegrees, duration);
    return Missing();
}
TweenBuilder Tweens::RotateZ(SceneObject& object, float degrees, float duration) {
    if (TweenSystem* s = System()) return s->RotateZ(object, degrees, duration);
    return Missing();
}
TweenBuilder Tweens::Jump(SceneObject& object, Vec3 to, float power, int count, float duration) {
    if (TweenSystem* s = System()) return s->Jump(object, to, power, count, duration);
    return Missing();
}
TweenBuilder Tweens::ShakePosition(SceneObject& object, float duration, Vec3 strength, int vibrato, float randomness,
                                   bool fadeOut) {
    if (TweenSystem* s = System()) return s->ShakePosition(object, duration, strength, vibrato, randomness, fadeOut);
    return Missing();
}
TweenBuilder Tweens::ShakeRotation(SceneObject& object, float duration, Vec3 strength, int vibrato, float randomness,
                                   bool fadeOut) {
    if (TweenSystem* s = System()) return s->ShakeRotation(object, duration, strength, vibrato, randomness, fadeOut);
    return Missing();
}
TweenBuilder Tweens::OrthoSize(Camera& camera, float to, float duration) {
    if (TweenSystem* s = System()) return s->OrthoSize(camera, to, duration);
    return Missing();
}

SequenceBuilder Tweens::Sequence() {
    if (TweenSystem* s = System()) return s->Sequence();
    // Called only for its error report. Its TweenBuilder is discarded because this method must
    // return a SequenceBuilder.
    Missing();
    return SequenceBuilder(nullptr, {});
}

// Does not report a missing system, since without one there are no tweens to kill and 0 is the
// true count.
int Tweens::KillAll(bool complete) {
    TweenSystem* s = System();
    return s ? s->KillAll(complete) : 0;
}
int Tweens::KillAll(const Object& target, bool complete) {
    TweenSystem* s = System();
    return s ? s->KillAll(target, complete) : 0;
}
// An unset id also gives 0, as the system refuses it.
int Tweens::KillById(TweenId id, bool complete) {
    TweenSystem* s = System();
    return s ? s->KillById(id, complete) : 0;
}

}  // namespace Brindlo::Engine
