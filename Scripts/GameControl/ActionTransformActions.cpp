// Transform, camera and visibility actions: move, scale, turn, jump and fade
// targets, shake and zoom the camera, scroll an endless background, cover the
// screen, reorder, show and hide, kill every tween, reset a pose.
#include <cmath>

#include "Scripts/GameControl/ActionController.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Menu.h"
#include "platform/engine/render/SortingGroup.h"

namespace Brindlo::Kestrun {

using Engine::SceneObject;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vec3;

namespace {

// The angle `to` is reached from `from` by at most half a turn either way.
float ShortStart(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta <= -180) delta += 360;
    return to - delta;
}

}  // namespace

SceneObject* ActionController::TargetAt(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= goTarget.size()) return nullptr;
    return goTarget[static_cast<std::size_t>(i)].Get();
}

bool ActionController::AddTargetTween(Tween tween, bool firstAdd) {
    if (!building_) return false;
    if (firstAdd)
        building_->Append(tween);
    else
        building_->Join(tween);
    return true;
}

// Rotations are authored as world angles; the tween turns the local ones, and
// starts from an equivalent of the current angle at most half a turn away.
Tween ActionController::RotateTween(SceneObject& target, Vec3 worldAngles, bool withEase) {
    Vec3 parentAngles{};
    for (const SceneObject* p = target.Parent(); p; p = p->Parent()) parentAngles += p->GetTransform().localRotation;
    const Vec3 to = worldAngles - parentAngles;
    const Vec3 from = target.LocalRotation();
    auto tween = Tweens::Rotate(target, to, timeAction);
    tween.From(Vec3{ShortStart(from.x, to.x), ShortStart(from.y, to.y), ShortStart(from.z, to.z)});
    if (withEase) tween.SetEase(easeType);
    return tween;
}

// ---- target sequences -----------------------------------------------------------------

void ActionController::HandleGoTargetActions() {
    LiveFlag live;
    Engine::SequenceBuilder seq = BeginSequence(live);
    if (timeDelay > 0) seq.AppendInterval(timeDelay);
    building_ = &seq;
    bool firstAdd = true;
    for (int i = 0; i < static_cast<int>(goTarget.size()); ++i) {
        if (!TargetAt(i)) continue;
        switch (actionType) {
            case ActionType::Move: OnActionMove(firstAdd, i); break;
            case ActionType::MoveBy: OnActionMoveBy(firstAdd, i); break;
            case ActionType::Scale: OnActionScale(firstAdd, i); break;
            case ActionType::Rotation: OnActionRotate(firstAdd, i); break;
            case ActionType::Jump: OnActionJump(firstAdd, i); break;
            default: break;
        }
        firstAdd = false;
    }
    building_ = nullptr;
}

bool ActionController::OnActionMove(bool firstAdd, int i) {
    SceneObject* target = TargetAt(i);
    if (!target) return false;
    return AddTargetTween(Tweens::Move(*target, valueVectorTo, timeAction).SetEase(easeType), firstAdd);
}

bool ActionController::OnActionMoveBy(bool firstAdd, int i) {
    SceneObject* target = TargetAt(i);
    if (!target) return false;
    // The offset counts from where the target is now, not where it is when the delay ends.
    const Vec3 to = target->LocalPosition() + valueVectorTo;
    return AddTargetTween(Tweens::Move(*target, to, timeAction).SetEase(easeType), firstAdd);
}

bool ActionController::OnActionScale(bool firstAdd, int i) {
    SceneObject* target = TargetAt(i);
    if (!target) return false;
    return AddTargetTween(Tweens::Scale(*target, valueVectorTo, timeAction).SetEase(easeType), firstAdd);
}

bool ActionController::OnActionRotate(bool firstAdd, int i) {
    SceneObject* target = TargetAt(i);
    if (!target) return false;
    return AddTargetTween(RotateTween(*target, valueVectorTo, true), firstAdd);
}

bool ActionController::OnActionJump(bool firstAdd, int i) {
    SceneObject* target = TargetAt(i);
    if (!target) return false;
    return AddTargetTween(
        Tweens::Jump(*target, valueVectorTo, jumpPower, numJump, timeAction).SetEase(easeType), firstAdd);
}

void ActionController::OnActionFade() {
    LiveFlag live;
    Engine::SequenceBuilder seq = BeginSequence(live);
    if (timeDelay > 0) seq.AppendInterval(timeDelay);
    bool firstAdd = true;
    for (auto& entry : LstSprite) {
        Engine::SpriteRenderer* sprite = entry.Get();
        if (!sprite) continue;
        Tween fade = Tweens::To(Engine::Field(*sprite, sprite->color.a), valueFloatTo, timeAction).SetEase(easeType);
        if (firstAdd)
            seq.Append(fade);
        else
            seq.Join(fade);
        firstAdd = false;
    }
}

// ---- move with an animation -------------------------------------------------------------

void ActionController::OnActionMoveCombo() {
    Engine::SkeletonAnimation* character = animationGO.Get();
    if (!character || !character->AnimationState()) {
        ScheduleCallBack(timeDelay);
        return;
    }
    LiveFlag live;
    Engine::SequenceBuilder seq = BeginSequence(live);
    if (timeDelay > 0) seq.AppendInterval(timeDelay);
    if (!HasAnimation(nameAnim, "nameAnim")) {
        // Without its animation the combo neither plays nor moves; the chain
        // still goes on after its usual time.
        if (timeAction > 0) seq.AppendInterval(timeAction);
        return;
    }
    const bool isLoop = animType == AnimType::Loop;
    seq.AppendCallback(Guarded(live, [this, isLoop] { SetupAnim(isLoop); }));
    const float d =
        isLoop ? timeAction : character->Data()->FindAnimation(nameAnim)->Duration() / timeScaleAnim;
    SceneObject& body = character->Owner();
    seq.Append(Tweens::Move(body, valueVectorTo, d).SetEase(easeType));
    const Vec3& s = valueVectorTo2;
    if (s.x * s.x + s.y * s.y + s.z * s.z >= 1e-10f) seq.Join(Tweens::Scale(body, s, d).SetEase(easeType));
}

// ---- camera -------------------------------------------------------------------------------

void ActionController::OnActionShake() {
    SceneObject* shaken = goCamera.Get();
    if (!shaken) {
        ContentError("goCamera", "no object to shake; the shake is skipped");
    } else {
        tweener = Tweens::ShakePosition(*shaken, timeAction, valueVectorTo, vibrato, static_cast<float>(randomness),
                                        false)
                      .SetLoops(countLoop, loopType)
                      .SetEase(easeType);
    }
    // One cycle's length, whatever the loop count: the end cuts the shake short.
    Invoke("OnCompletedShake", [this] { OnCompletedShake(); }, timeAction);
}

void ActionController::OnCompletedShake() {
    const Tween shake = tweener;
    shake.Kill(true);  // completing puts the object back where the shake began
    if (tweener == shake) tweener = {};
    InvokeCallBack();
}

void ActionController::OnActionZoomCamera() {
    Engine::Camera* camera = currentCamera.Get();
    GameManager* game = GameManager::instance.Get();
    if (!camera) {
        ContentError("currentCamera", "no camera to zoom; the zoom is skipped");
    } else if (!game) {
        ContentError("actionType", "no GameManager to give the screen-fitted size; the zoom is skipped");
    } else {
        // Measured from the screen-fitted size, so an offset of 0 is the base view again.
        Tweens::OrthoSize(*camera, game->mainCameraOrthographicSize + valueFloatTo, timeAction);
    }
    ScheduleCallBack(timeAction);
}

// ---- endless background -------------------------------------------------------------------

void ActionController::UpdateChildrenLocalPosition(LoopDirection loopDirection) {
    SceneObject* container = goCamera.Get();
    if (!container) return;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        Vec3& p = container->Child(i).LocalPosition();
        const float along = valueFloatTo * static_cast<float>(i);
        p = loopDirection == LoopDirection::Horizontal ? Vec3{along, p.y, 0} : Vec3{p.x, along, 0};
    }
}

void ActionController::OnActionBgLoop(LoopDirection loopDirection) {
    SceneObject* container = goCamera.Get();
    if (!container) return;
    valueVectorTo = container->LocalPosition();
    const Vec3 start = valueVectorTo;
    UpdateChildrenLocalPosition(loopDirection);

    LiveFlag live;
    Engine::SequenceBuilder seq = BeginSequence(live);
    if (timeDelay > 0) seq.AppendInterval(timeDelay);
    const bool horizontal = loopDirection == LoopDirection::Horizontal;
    Vec3& position = container->LocalPosition();
    float& axis = horizontal ? position.x : position.y;
    seq.Append(Tweens::To(Engine::Field(*container, axis), (horizontal ? start.x : start.y) - valueFloatTo, timeAction)
                   .SetEase(Engine::Ease::Linear));
    Engine::Ref<SceneObject> tiles(container);
    seq.AppendCallback(Guarded(live, [this, tiles, start, loopDirection] {
        SceneObject* c = tiles.Get();
        if (!c) return;
        c->LocalPosition() = Vec3{start.x, start.y, 0};
        // The tile that scrolled out at the front goes behind the last one.
        if (c->ChildCount() > 1) c->Child(0).SetSiblingIndex(static_cast<int>(c->ChildCount()) - 1);
        UpdateChildrenLocalPosition(loopDirection);
    }));
    seq.SetLoops(valueIntTo, Engine::LoopType::Restart);
    // An endless loop never completes: the chain goes on now while the
    // background keeps scrolling until the action is stopped.
    if (valueIntTo < 0) InvokeCallBack();
}

// ---- screen, order, visibility --------------------------------------------------------------

void ActionController::OnActionFadeScene() {
    if (Menu* menu = Menu::instance.Get())
        menu->FadeInPanel(1);
    else
        ContentError("actionType", "no Menu to fade the screen; the fade is skipped");
    Invoke("InvokeOnfadeOut", [this] { InvokeOnfadeOut(); }, 0.5f);
    ScheduleCallBack(timeAction);
}

void ActionController::InvokeOnfadeOut() {
    if (Menu* menu = Menu::instance.Get()) menu->FadeOutPanel();
}

void ActionController::OnActionChangeOrderLayer() {
    for (auto& entry : goTarget) {
        SceneObject* target = entry.Get();
        if (!target) continue;
        // A sorting group orders its whole subtree (a character's parts, a group of props).
        if (auto* group = target->GetComponent<Engine::SortingGroup>()) group->sortingOrder = valueIntTo;
        else if (auto* sprite = target->GetComponent<Engine::SpriteRenderer>()) sprite->sortingOrder = valueIntTo;
    }
    InvokeCallBack();
}

void ActionController::OnActionActive() {
    for (auto& entry : goTarget)
        if (SceneObject* target = entry.Get()) target->SetActive(valueBoolTo);
    ScheduleCallBack(timeAction);
}

void ActionController::OnActionKillAll() {
    Tweens::KillAll(false);
    ScheduleCallBack(timeAction);
}

void ActionController::OnActionInit() {
    Engine::Ref<ActionController> self(this);
    for (auto& entry : goTarget) {
        SceneObject* target = entry.Get();
        if (!target) continue;
        RotateTween(*target, valueVectorTo3, false);
        Tweens::Scale(*target, valueVectorTo2, timeAction);
        // Once per target: content that chains after an Init hears it per target.
        Tweens::Move(*target, valueVectorTo, timeAction).SetEase(Engine::Ease::Linear).OnComplete([self] {
            if (ActionController* action = self.Get()) action->InvokeCallBack();
        });
    }
}

}  // namespace Brindlo::Kestrun
