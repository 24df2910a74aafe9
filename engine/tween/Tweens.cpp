#include "platform/tween/Tweens.h"

#include "platform/engine/Log.h"

namespace Brindlo::Engine {

TweenSystem* Tweens::System() {
    Engine* engine = Engine::TryInstance();
    return engine ? engine->GetSystem<TweenSystem>() : nullptr;
}

TweenBuilder Tweens::Missing() {
    // Installing here could grow the engine's system list while it is being
    // ticked, so a missing system is reported instead.
    static bool reported = false;
    if (!reported) {
        reported = true;
        Log::Error("tweens used without a tween system; call TweenSystem::Install(engine) at start-up");
    }
    return TweenBuilder(nullptr, {});
}

#define KESTRUN_FORWARD(call) \
    if (TweenSystem* s = System()) return s->call; \
    return Missing();

TweenBuilder Tweens::Move(SceneObject& object, Vec3 to, float duration) { KESTRUN_FORWARD(Move(object, to, duration)) }
TweenBuilder Tweens::MoveXY(SceneObject& object, Vec2 to, float duration) {
    KESTRUN_FORWARD(MoveXY(object, to, duration))
}
TweenBuilder Tweens::Scale(SceneObject& object, Vec3 to, float duration) { KESTRUN_FORWARD(Scale(object, to, duration)) }
TweenBuilder Tweens::Scale(SceneObject& object, float to, float duration) {
    KESTRUN_FORWARD(Scale(object, to, duration))
}
TweenBuilder Tweens::Rotate(SceneObject& object, Vec3 eulerDegrees, float duration) {
    KESTRUN_FORWARD(Rotate(object, eulerDegrees, duration))
}
TweenBuilder Tweens::RotateZ(SceneObject& object, float degrees, float duration) {
    KESTRUN_FORWARD(RotateZ(object, degrees, duration))
}
TweenBuilder Tweens::Jump(SceneObject& object, Vec3 to, float power, int count, float duration) {
    KESTRUN_FORWARD(Jump(object, to, power, count, duration))
}
TweenBuilder Tweens::ShakePosition(SceneObject& object, float duration, Vec3 strength, int vibrato, float randomness,
                                   bool fadeOut) {
    KESTRUN_FORWARD(ShakePosition(object, duration, strength, vibrato, randomness, fadeOut))
}
TweenBuilder Tweens::ShakeRotation(SceneObject& object, float duration, Vec3 strength, int vibrato, float randomness,
                                   bool fadeOut) {
    KESTRUN_FORWARD(ShakeRotation(object, duration, strength, vibrato, randomness, fadeOut))
}
TweenBuilder Tweens::OrthoSize(Camera& camera, float to, float duration) {
    KESTRUN_FORWARD(OrthoSize(camera, to, duration))
}
#undef KESTRUN_FORWARD

SequenceBuilder Tweens::Sequence() {
    if (TweenSystem* s = System()) return s->Sequence();
    Missing();
    return SequenceBuilder(nullptr, {});
}

int Tweens::KillAll(bool complete) {
    TweenSystem* s = System();
    return s ? s->KillAll(complete) : 0;
}
int Tweens::KillAll(const Object& target, bool complete) {
    TweenSystem* s = System();
    return s ? s->KillAll(target, complete) : 0;
}
int Tweens::KillById(TweenId id, bool complete) {
    TweenSystem* s = System();
    return s ? s->KillById(id, complete) : 0;
}

}  // namespace Brindlo::Engine
