// Stages: an intro clip and options that are clips of the stage, exactly one of
// them passing and the others failing; stage ids unique within the level.
#include <map>

#include "Scripts/GameControl/ClipController.h"
#include "Scripts/GameControl/LevelCreativeController.h"
#include "Scripts/GameControl/StageController.h"
#include "tools/validate/Checks.h"

namespace Brindlo::Validate {
namespace {

using Kestrun::ClipController;
using Kestrun::ClipType;
using Kestrun::StageController;

std::string TypeName(ClipType type) { return Kestrun::KindName(type, "clipType"); }

class StageCheck {
public:
    StageCheck(const StageController& stage, const BuiltTemplate& built, LoadContext& ctx)
        : stage_(stage), built_(built), ctx_(ctx), at_(built.PathOf(stage)) {}

    void Run() {
        IntroClip();
        if (stage_.lstChooseItem.empty()) return ctx_.Error(at_ + "/lstChooseItem", "the stage has no options");
        int passing = 0;
        for (std::size_t i = 0; i < stage_.lstChooseItem.size(); ++i) passing += Option(i) ? 1 : 0;
        if (passing != 1)
            ctx_.Error(at_ + "/lstChooseItem", "the stage has " + std::to_string(passing) +
                                                   " passing options (Pass clips); it needs exactly one");
    }

private:
    // The clip is a child of the stage, where it finds the stage it belongs to.
    bool OwnedHere(const ClipController& clip, const std::string& at) {
        if (clip.Owner().Parent() == &stage_.Owner()) return true;
        ctx_.Error(at, "\"" + built_.NameOf(clip.Owner()) + "\" is not a child of the stage \"" +
                           built_.NameOf(stage_.Owner()) + "\", so it cannot find its stage");
        return false;
    }

    void IntroClip() {
        const std::string at = at_ + "/stageIntroClip";
        const ClipController* intro = stage_.stageIntroClip.Get();
        if (!intro) return ctx_.Error(at, "the stage has no intro clip, so its options never appear");
        if (intro->clipType != ClipType::StageIntro)
            ctx_.Error(at, "\"" + built_.NameOf(intro->Owner()) + "\" is a " + TypeName(intro->clipType) +
                               " clip; the intro must be a StageIntro clip");
        OwnedHere(*intro, at);
    }

    // True for a passing option.
    bool Option(std::size_t i) {
        const std::string at = at_ + "/lstChooseItem/" + std::to_string(i) + "/clipControl";
        const ClipController* clip = stage_.lstChooseItem[i].clipControl.Get();
        if (!clip) {
            ctx_.Error(at, "the option names no clip");
            return false;
        }
        OwnedHere(*clip, at);
        if (clip->clipType == ClipType::Pass) return true;
        if (clip->clipType != ClipType::Fail)
            ctx_.Error(at, "\"" + built_.NameOf(clip->Owner()) + "\" is a " + TypeName(clip->clipType) +
                               " clip; an option plays a Pass or a Fail clip");
        return false;
    }

    const StageController& stage_;
    const BuiltTemplate& built_;
    LoadContext& ctx_;
    std::string at_;
};

// A creative level is left through its promotion overlay, not by a win, so it may
// close on a stage that only plays a scene: no intro clip, no options.
bool IsClosingScene(const StageController& stage, const BuiltTemplate& built) {
    return stage.lstChooseItem.empty() && !stage.stageIntroClip &&
           built.Root().GetComponent<Kestrun::LevelCreativeController>() != nullptr;
}

}  // namespace

void CheckStages(const BuiltTemplate& built, LoadContext& ctx) {
    std::map<int, const StageController*> byId;
    for (const StageController* stage : built.All<StageController>()) {
        if (!IsClosingScene(*stage, built)) StageCheck(*stage, built, ctx).Run();
        auto [first, added] = byId.emplace(stage->id, stage);
        if (!added)
            ctx.Error(built.PathOf(*stage) + "/id", "stage id " + std::to_string(stage->id) + " is \"" +
                                                        built.NameOf(first->second->Owner()) +
                                                        "\"'s too; the level finds only one of them");
    }
}

}  // namespace Brindlo::Validate
