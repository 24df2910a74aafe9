#pragma once
// One scripted action of the story: moves, fades, shows, shakes, animates or
// plays a sound, chosen at design time by `actionType`, then fires
// `CallBackEvent`. Level content chains actions by binding one action's
// CallBackEvent to the next one's OnAction (docs/actions.md).
//
// Two timings: "delayed" kinds schedule their handler by name after timeDelay;
// "at once" kinds build a tween sequence at once whose leading interval is
// timeDelay. Stopping cancels the first and completes the second.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/GameControl/ContentKind.h"
#include "platform/engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/skeleton/SkeletonAnimation.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

class SoundController;

// Stored in level content by number; the order is fixed.
enum class ActionType {
    Anim = 0,
    Move = 1,
    Scale = 2,
    Active = 3,
    Fade = 4,
    Rotation = 5,
    FadeScene = 6,
    ZoomCamera = 7,
    Jump = 8,
    Shake = 9,
    ChangeOrderLayer = 10,
    FadeSkeleton = 11,
    KillAll = 12,
    Init = 13,
    MoveBy = 14,
    MoveCombo = 15,
    BgLoop = 16,
    StopAction = 17,
    BgLoopY = 18,
    SoundIfExist = 19,
    SoundRepeat = 20,
    PlaySoundBg = 21,
    ReturnSoundBg = 22,
    ChangeSkinAnim = 23,
    ResetAction = 24,
    TimeScaleAnim = 25,
    None = 26,
    Virbrate = 27,
};

// Loop: the animation loops and the action lasts timeAction. End: it plays once
// and the action lasts the animation's length / timeScaleAnim.
enum class AnimType { Loop = 0, End = 1 };

enum class LoopDirection { Horizontal = 0, Vertical = 1 };

class ActionController : public Engine::Component {
public:
    // Far more starts in one frame than any shipped chain makes: more is a chain
    // that starts more runs each round than the last.
    static constexpr int MaxStartsPerFrame = 64;

    // ---- design ----
    ActionType actionType = ActionType::Anim;
    ActionType newActionType = ActionType::None;  // authored, read by nothing
    float timeDelay = 0;
    float timeAction = 0;
    float valueFloatTo = 0;
    bool valueBoolTo = false;
    int valueIntTo = 0;
    Engine::Vec3 valueVectorTo{};
    Engine::Vec3 valueVectorTo2{};
    Engine::Vec3 valueVectorTo3{};
    AnimType animType = AnimType::Loop;
    Engine::Ref<Engine::SkeletonAnimation> animationGO;
    std::string nameAnim;
    bool HaveAnimTrack1 = false;
    std::string nameAnimTrack1;
    std::string nameSkin;
    bool isSetMixForAnim = false;
    float valueAnimMix = 0.2f;
    float timeScaleAnim = 1;
    float jumpPower = 0;
    int numJump = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> goTarget;
    Engine::Ease easeType = Engine::Ease::Linear;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> LstSprite;
    Engine::Ref<Engine::Camera> currentCamera;
    float timeDuration = 0;  // authored, read by nothing
    int countLoop = 1;
    Engine::LoopType loopType = Engine::LoopType::Restart;
    int vibrato = 50;
    int randomness = 0;
    Engine::Ref<Engine::SceneObject> goCamera;
    Engine::BoundEvent CallBackEvent;
    Engine::Ref<ActionController> targetAction;
    Engine::AudioClipRef audioClip;

    // ---- run time ----
    Engine::Tween tweener;   // the running shake
    Engine::Tween sequence;  // the sequence most recently built; cleared when it completes
    bool hasStopped = false;

    // Entry points reached from content and from other actions. An action started
    // more than MaxStartsPerFrame times in one frame is stopped as a runaway, with
    // a content error.
    void OnAction();
    void StopAction();
    void ResetAction();
    void InvokeCallBack();
    void SetupAnim(bool isLoop);
    void SetupTimeScaleForAnim();

    // Transform, camera and visibility kinds.
    void HandleGoTargetActions();
    bool OnActionMove(bool firstAdd, int i);
    bool OnActionMoveBy(bool firstAdd, int i);
    bool OnActionScale(bool firstAdd, int i);
    bool OnActionRotate(bool firstAdd, int i);
    bool OnActionJump(bool firstAdd, int i);
    void OnActionFade();
    void OnActionMoveCombo();
    void OnActionShake();
    void OnCompletedShake();
    void OnActionZoomCamera();
    void OnActionBgLoop(LoopDirection loopDirection);
    void UpdateChildrenLocalPosition(LoopDirection loopDirection);
    void OnActionFadeScene();
    void InvokeOnfadeOut();
    void OnActionChangeOrderLayer();
    void OnActionActive();
    void OnActionKillAll();
    void OnActionInit();

    // Animation, sound and control kinds.
    void OnActionAnim();
    void OnActionFadeSkeleton();
    void OnChangeAnimSkin();
    void OnChangeTimeScaleAnim();
    void OnActionSoundIfExist();
    void OnActionSoundRepeat();
    void PlaySoundLoop();
    void PlaySoundCount();
    void StopSound();
    void OnActionPlaySoundBg();
    void OnActionReturnSoundBg();
    void OnActionStopAction();
    void OnActionResetAction();

    static void Describe(Engine::TypeBuilder<ActionController>& t);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // Callbacks placed inside a sequence (a step, a background loop's re-layout)
    // run only while the sequence's flag is on. A stop that completes the
    // sequence switches it off first, so the steps not reached yet are skipped
    // instead of being run by the completion.
    using LiveFlag = std::shared_ptr<bool>;

    // A new sequence tied to this action (it ends quietly if the action is
    // destroyed), made the current one, firing CallBackEvent when it completes.
    Engine::SequenceBuilder BeginSequence(LiveFlag& live, std::function<void()> completion = {});
    // Fires CallBackEvent, then forgets `tween` if it is still the current one.
    void OnSequenceCompleted(Engine::Tween tween);
    static std::function<void()> Guarded(const LiveFlag& live, std::function<void()> call);
    // The step sequence: [timeDelay] step [timeAction], then `completion`, CallBackEvent.
    void RunStepSequence(std::function<void()> step, std::function<void()> completion = {});
    // A target's tween in the sequence being built: appended for the first, joined after.
    bool AddTargetTween(Engine::Tween tween, bool firstAdd);
    void ScheduleCallBack(float delay);
    Engine::SceneObject* TargetAt(int i) const;

    // Content mistakes are reported and the action carries on without its work.
    void ContentError(std::string_view field, const std::string& message) const;
    bool HasAnimation(const std::string& name, std::string_view field) const;
    // The sound controller, or null with a content error naming `field`.
    SoundController* Sound(std::string_view field) const;
    // A rotation tween of `target` to world angles, the short way round.
    Engine::Tween RotateTween(Engine::SceneObject& target, Engine::Vec3 worldAngles, bool withEase);

    // Counts this start in its frame; false (and the action stopped) past the limit.
    bool CountStart();

    LiveFlag sequenceLive_;  // the flag of `sequence`
    Engine::SequenceBuilder* building_ = nullptr;  // the target sequence HandleGoTargetActions is filling
    int countedPlays_ = 0;
    std::uint64_t startsFrame_ = 0;  // the frame startsInFrame_ counts
    int startsInFrame_ = 0;
};

// Registers ActionController, NuboCharacterController, ActionLoopController and
// the skeleton components they drive.
void RegisterActionTypes(Engine::TypeRegistry& types);

}  // namespace Brindlo::Kestrun

template <>
struct Brindlo::Engine::EnumTraits<Brindlo::Kestrun::ActionType> {
    static constexpr std::array<EnumEntry, 28> entries{{
        {"Anim", 0},          {"Move", 1},           {"Scale", 2},          {"Active", 3},
        {"Fade", 4},          {"Rotation", 5},       {"FadeScene", 6},      {"ZoomCamera", 7},
        {"Jump", 8},          {"Shake", 9},          {"ChangeOrderLayer", 10}, {"FadeSkeleton", 11},
        {"KillAll", 12},      {"Init", 13},          {"MoveBy", 14},        {"MoveCombo", 15},
        {"BgLoop", 16},       {"StopAction", 17},    {"BgLoopY", 18},       {"SoundIfExist", 19},
        {"SoundRepeat", 20},  {"PlaySoundBg", 21},   {"ReturnSoundBg", 22}, {"ChangeSkinAnim", 23},
        {"ResetAction", 24},  {"TimeScaleAnim", 25}, {"None", 26},          {"Virbrate", 27},
    }};
};

// An actionType number outside the table makes an action that does nothing.
template <>
struct Brindlo::Engine::FieldCodec<Brindlo::Kestrun::ActionType> {
    static constexpr std::string_view kind = "enum";
    static void Read(const Json& j, Kestrun::ActionType& out, LoadContext& ctx, const std::string& path) {
        Kestrun::ReadContentKind(j, out, ctx, path, "action kind", "the action does nothing and never calls back");
    }
};

template <>
struct Brindlo::Engine::EnumTraits<Brindlo::Kestrun::AnimType> {
    static constexpr std::array<EnumEntry, 2> entries{{{"Loop", 0}, {"End", 1}}};
};

template <>
struct Brindlo::Engine::EnumTraits<Brindlo::Kestrun::LoopDirection> {
    static constexpr std::array<EnumEntry, 2> entries{{{"Horizontal", 0}, {"Vertical", 1}}};
};
