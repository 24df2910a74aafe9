#pragma once
// One scripted scene of the story. The clip plays nothing itself: it marks the
// session state when it starts and decides what follows when it ends.
#include <array>

#include "Scripts/Events/Subscriptions.h"
#include "Scripts/GameControl/ContentKind.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

class StageController;

enum class ClipType { StageIntro = 0, Pass = 1, Fail = 2, LevelIntro = 3, StoryIntro = 4, StoryAction = 5 };

class ClipController : public Engine::Component {
public:
    int id = 0;
    ClipType clipType = ClipType::StageIntro;
    Engine::Ref<StageController> nextStage;
    bool isFadeNextStage = false;
    bool isSaveHim = true;
    Engine::BoundEvent eventStartCall;
    Engine::Ref<StageController> curentStageController;

    void OnPlayClip();
    void OnEndClip();
    void InvokeOnSuccess();
    void InvokeOnFail();
    void LogStagePlayed(bool isSuccess);
    void LogStageCompletion();
    void OnNextStage(int stageId);
    void ProcessNextStage();
    // Level number × 10 + stage number, both from 1: level 1 stage 1 is 11.
    int StageIndex() const;

    static void Describe(Engine::TypeBuilder<ClipController>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool InRemovedLevel() const;
    bool listening = false;

private:
    Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Kestrun

template <>
struct Brindlo::Engine::EnumTraits<Brindlo::Kestrun::ClipType> {
    static constexpr std::array<EnumEntry, 6> entries{{{"StageIntro", 0},
                                                       {"Pass", 1},
                                                       {"Fail", 2},
                                                       {"LevelIntro", 3},
                                                       {"StoryIntro", 4},
                                                       {"StoryAction", 5}}};
};

// A clipType number outside the table makes a clip whose end does nothing.
template <>
struct Brindlo::Engine::FieldCodec<Brindlo::Kestrun::ClipType> {
    static constexpr std::string_view kind = "enum";
    static void Read(const Json& j, Kestrun::ClipType& out, LoadContext& ctx, const std::string& path) {
        Kestrun::ReadContentKind(j, out, ctx, path, "clip type", "the clip plays, and its end does nothing");
    }
};
