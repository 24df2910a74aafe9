// The action component's core: fields, dispatch, the two sequence patterns,
// stop and reset. The handlers of each kind are in ActionTransformActions.cpp
// and ActionAnimationSoundActions.cpp.
#include "Scripts/GameControl/ActionController.h"

#include <cmath>

#include "Scripts/Framework/SoundController.h"
#include "Scripts/GameControl/ChainGuard.h"
#include "Scripts/GameControl/ActionLoopController.h"
#include "Scripts/GameControl/NuboCharacterController.h"

namespace Brindlo::Kestrun {

using Engine::Tween;
using Engine::Tweens;

// The run-time members (tweener, sequence, hasStopped) are left out of this table; newActionType
// and timeDuration are listed although no handler reads them.
void ActionController::Describe(Engine::TypeBuilder<ActionController>& t) {
    t.Field("actionType", &ActionController::actionType)
        .Field("newActionType", &ActionController::newActionType)
        .Field("timeDelay", &ActionController::timeDelay)
        .Field("timeAction", &ActionController::timeAction)
        .Field("valueFloatTo", &ActionController::valueFloatTo)
        .Field("valueBoolTo", &ActionController::valueBoolTo)
        .Field("valueIntTo", &ActionController::valueIntTo)
        .Field("valueVectorTo", &ActionController::valueVectorTo)
        .Field("valueVectorTo2", &ActionController::valueVectorTo2)
        .Field("valueVectorTo3", &ActionController::valueVectorTo3)
        .Field("animType", &ActionController::animType)
        .Field("animationGO", &ActionController::animationGO)
        .Field("nameAnim", &ActionController::nameAnim)
        .Field("HaveAnimTrack1", &ActionController::HaveAnimTrack1)
        .Field("nameAnimTrack1", &ActionController::nameAnimTrack1)
        .Field("nameSkin", &ActionController::nameSkin)
        .Field("isSetMixForAnim", &ActionController::isSetMixForAnim)
        .Field("valueAnimMix", &ActionController::valueAnimMix)
        .Field("timeScaleAnim", &ActionController::timeScaleAnim)
        .Field("jumpPower", &ActionController::jumpPower)
        .Field("numJump", &ActionController::numJump)
        .Field("goTarget", &ActionController::goTarget)
        .Field("easeType", &ActionController::easeType)
        .Field("LstSprite", &ActionController::LstSprite)
        .Field("currentCamera", &ActionController::currentCamera)
        .Field("timeDuration", &ActionController::timeDuration)
        .Field("countLoop", &ActionController::countLoop)
        .Field("loopType", &ActionController::loopType)
        .Field("vibrato", &ActionController::vibrato)
        .Field("randomness", &ActionController::randomness)
        .Field("goCamera", &ActionController::goCamera)
        .Field("CallBackEvent", &ActionController::CallBackEvent)
        .Field("targetAction", &ActionController::targetAction)
        .Field("audioClip", &ActionController::audioClip);
    t.Method("OnAction", &ActionController::OnAction)
        .Method("StopAction", &ActionController::StopAction)
        .Method("ResetAction", &ActionController::ResetAction)
        .Method("InvokeCallBack", &ActionController::InvokeCallBack)
        .Method("SetupAnim", &ActionController::SetupAnim)
        .Method("SetupTimeScaleForAnim", &ActionController::SetupTimeScaleForAnim)
        .Method("StopSound", &ActionController::StopSound);
}

// The test on ActionController stands for all three types registered below it, so a second call
// adds none of them again. The skeleton registration sits above that test and runs on each call.
void RegisterActionTypes(Engine::TypeRegistry& types) {
    Engine::RegisterSkeletonTypes(types);
    if (types.Find(typeid(ActionController))) return;
    types.Register<ActionController>("ActionController");
    types.Register<NuboCharacterController>("NuboCharacterController");
    types.Register<ActionLoopController>("ActionLoopController");
}

// ---- lifecycle ------------------------------------------------------------------------

void ActionController::OnStart() { hasStopped = false; }

// A level torn down mid-story completes its actions' finite sequences (their
// chains see them end) and drops their pending calls.
void ActionController::OnDestroy() { StopAction(); }

// ---- dispatch -------------------------------------------------------------------------

void ActionController::OnAction() {
    // The stop flag is tested first, so starts refused by a stopped action are not counted. A
    // stopped action stays deaf to OnAction until ResetAction or OnStart clears the flag.
    if (hasStopped || !CountStart()) return;
    // Delayed kinds are scheduled by handler name, so a stop before they start cancels them.
    auto later = [this](const char* name, void (ActionController::*handler)()) {
        // The stop flag is not read again when the wait ends; only the cancelled call keeps a
        // stopped action's handler from running.
        Invoke(name, [this, handler] { (this->*handler)(); }, timeDelay);
    };
    switch (actionType) {
        case ActionType::Anim: later("OnActionAnim", &ActionController::OnActionAnim); break;
        // These five share one builder, which switches on actionType again to pick the tween, so a
        // new target kind needs a case in both places. No delay is passed here because the builder
        // puts timeDelay at the head of its sequence.
        case ActionType::Move:
        case ActionType::Scale:
        case ActionType::Rotation:
        case ActionType::Jump:
        case ActionType::MoveBy: HandleGoTargetActions(); break;
        case ActionType::Active: later("OnActionActive", &ActionController::OnActionActive); break;
        case ActionType::Fade: OnActionFade(); break;
        case ActionType::FadeScene: later("OnActionFadeScene", &ActionController::OnActionFadeScene); break;
        case ActionType::ZoomCamera: later("OnActionZoomCamera", &ActionController::OnActionZoomCamera); break;
        case ActionType::Shake: later("OnActionShake", &ActionController::OnActionShake); break;
        case ActionType::ChangeOrderLayer:
            later("OnActionChangeOrderLayer", &ActionController::OnActionChangeOrderLayer);
            break;
        case ActionType::FadeSkeleton: later("OnActionFadeSkeleton", &ActionController::OnActionFadeSkeleton); break;
        case ActionType::KillAll: later("OnActionKillAll", &ActionController::OnActionKillAll); break;
        case ActionType::Init: later("OnActionInit", &ActionController::OnActionInit); break;
        case ActionType::MoveCombo: OnActionMoveCombo(); break;
        // With a negative valueIntTo the loop is endless and CallBackEvent fires inside this very
        // call, before OnAction returns.
        case ActionType::BgLoop: OnActionBgLoop(LoopDirection::Horizontal); break;
        case ActionType::BgLoopY: OnActionBgLoop(LoopDirection::Vertical); break;
        case ActionType::StopAction: OnActionStopAction(); break;
        case ActionType::SoundIfExist: OnActionSoundIfExist(); break;
        case ActionType::SoundRepeat: OnActionSoundRepeat(); break;
        case ActionType::PlaySoundBg: OnActionPlaySoundBg(); break;
        case ActionType::ReturnSoundBg: OnActionReturnSoundBg(); break;
        case ActionType::ChangeSkinAnim: OnChangeAnimSkin(); break;
        case ActionType::ResetAction: OnActionResetAction(); break;
        case ActionType::TimeScaleAnim: OnChangeTimeScaleAnim(); break;
        case ActionType::None:
        case ActionType::Virbrate:
        default: break;  // nothing, and no callback: the chain ends here
    }
}

// A chain that multiplies (an action calling itself twice after 0 s) doubles its
// runs every frame until memory runs out; stopping the action ends all of them.
bool ActionController::CountStart() {
    // The count belongs to one frame: the first start in a new frame sets it back to 0, so an
    // action restarted once per frame for hours never nears the limit.
    const std::uint64_t frame = GetEngine().Time().frameCount;
    if (frame != startsFrame_) {
        startsFrame_ = frame;
        startsInFrame_ = 0;
    }
    // Starts 1 to 64 in a frame pass; the 65th raises the count to 65, is reported and stops the
    // action. ResetAction does not touch the count, so a reset and restart within that frame makes
    // 66 and is stopped again.
    if (++startsInFrame_ <= MaxStartsPerFrame) return true;
    ContentError("OnAction", "started more than " + std::to_string(MaxStartsPerFrame) +
                                 " times in one frame: its chain starts more runs each round than the last; "
                                 "the action is stopped");
    StopAction();
    return false;
}

// ---- stop and reset -------------------------------------------------------------------

void ActionController::StopAction() {
    // Set before anything is killed: completing the sequence below fires CallBackEvent, and a
    // chain that leads straight back to OnAction must find the action already stopped.
    hasStopped = true;
    // Drops delayed handlers and scheduled callbacks alike, so an action stopped while it waits in
    // ScheduleCallBack does not fire CallBackEvent.
    CancelInvoke();
    if (sequence.IsPlaying()) {
        // A copy, because the completion run by Kill can clear or replace the member. The flag is
        // switched off before the kill, through the pointer the guarded steps share, since
        // afterwards sequenceLive_ may belong to a newer run.
        const Tween stopping = sequence;
        if (sequenceLive_) *sequenceLive_ = false;
        // An endless sequence has no end to jump to: it is only killed, and its chain waits.
        stopping.Kill(!std::isinf(stopping.Duration(true)));
        // The completion may have started this action afresh (a chain that resets
        // and restarts it); that newer sequence stays the current one.
        if (sequence == stopping) {
            // Needed mainly after a plain kill, which runs no completion; a completed sequence has
            // normally been cleared by OnSequenceCompleted by now.
            sequence = {};
            sequenceLive_.reset();
        }
    }
    // The shake's end was a pending OnCompletedShake, already cancelled above, so completing the
    // tween here does not fire CallBackEvent.
    if (tweener.IsPlaying()) {
        const Tween stopping = tweener;
        stopping.Kill(true);
        if (tweener == stopping) tweener = {};
    }
}

// Only lifts the block. Calls dropped by the stop stay dropped, and nothing runs until the next
// OnAction.
void ActionController::ResetAction() { hasStopped = false; }

void ActionController::InvokeCallBack() { ChainGuard::Fire(CallBackEvent, *this, "CallBackEvent"); }

// For kinds with no sequence to announce their end. An Active action with timeDelay 0.5 and
// timeAction 2 switches its targets at 0.5 s and fires CallBackEvent at 2.5 s.
void ActionController::ScheduleCallBack(float delay) {
    Invoke("InvokeCallBack", [this] { InvokeCallBack(); }, delay);
}

// ---- sequences ------------------------------------------------------------------------

std::function<void()> ActionController::Guarded(const LiveFlag& live, std::function<void()> call) {
    // The pointer is captured by value, so the flag outlives the reset of sequenceLive_, and it is
    // read when the step is reached, not when the sequence is built.
    return [live, call = std::move(call)] {
        if (*live) call();
    };
}

// Returns the sequence still empty for the caller to fill. `live` is an output: each run gets a
// flag of its own, to be passed to Guarded for every step that a stop must skip.
Engine::SequenceBuilder ActionController::BeginSequence(LiveFlag& live, std::function<void()> completion) {
    live = std::make_shared<bool>(true);
    Engine::SequenceBuilder seq = Tweens::Sequence();
    // Tied to this component: once it is gone the sequence ends without
    // calling back into it.
    seq.SetTarget(*this);
    const Tween handle = seq.Handle();
    // The caller's completion goes first, so its work is done before CallBackEvent starts the next
    // action. The handle is captured to tell later which run ended.
    seq.OnComplete([this, handle, completion = std::move(completion)] {
        if (completion) completion();
        OnSequenceCompleted(handle);
    });
    // Replaces the reference without killing an earlier run, which goes on to its own completion;
    // StopAction reaches the newest one.
    sequence = handle;
    sequenceLive_ = live;
    return seq;
}

void ActionController::OnSequenceCompleted(Tween tween) {
    // Fired while `sequence` may still name the ended run. The event can start this action again
    // at once, and BeginSequence then stores a new handle, which the comparison below leaves
    // alone.
    InvokeCallBack();
    // Only this run's own reference is cleared: a newer run started meanwhile
    // must stay reachable by StopAction.
    if (sequence == tween) {
        sequence = {};
        sequenceLive_.reset();
    }
}

// With timeDelay 1 and timeAction 2 the step runs at 1 s, the completion and CallBackEvent at 3 s.
// Stopped at 0.5 s, the step is skipped but the completion, which is not guarded, still runs,
// followed by CallBackEvent.
void ActionController::RunStepSequence(std::function<void()> step, std::function<void()> completion) {
    LiveFlag live;
    Engine::SequenceBuilder seq = BeginSequence(live, std::move(completion));
    if (timeDelay > 0) seq.AppendInterval(timeDelay);
    seq.AppendCallback(Guarded(live, std::move(step)));
    if (timeAction > 0) seq.AppendInterval(timeAction);
}

// ---- reporting ------------------------------------------------------------------------

void ActionController::ContentError(std::string_view field, const std::string& message) const {
    Engine::Log::ContentError(Owner().PathFrom(nullptr), field, message);
}

// True also promises that animationGO and its Data() are not null, which OnActionMoveCombo relies
// on when it reads the animation's length. An unset reference, missing data and an unknown name
// all end in the same error; the caller decides how its chain goes on.
bool ActionController::HasAnimation(const std::string& name, std::string_view field) const {
    const Engine::SkeletonAnimation* skeleton = animationGO.Get();
    const Engine::Skeletal::SkeletonData* data = skeleton ? skeleton->Data() : nullptr;
    if (data && data->FindAnimation(name)) return true;
    ContentError(field, "no animation \"" + name + "\" in the skeleton \"" +
                            (skeleton ? skeleton->skeletonData : std::string()) + "\"; the animation is skipped");
    return false;
}

SoundController* ActionController::Sound(std::string_view field) const {
    // Looked up on each call and not kept, so callers must test the result every time.
    if (SoundController* sound = SoundController::instance.Get()) return sound;
    ContentError(field, "no SoundController in the scene; the sound is skipped");
    return nullptr;
}

}  // namespace Brindlo::Kestrun
