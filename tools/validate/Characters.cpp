// Animation and skin names that actions and characters ask of a skeleton exist
// in its file: the runtime does not guard them.
#include "Scripts/GameControl/ActionController.h"
#include "Scripts/GameControl/NuboCharacterController.h"
#include "Scripts/UI/Popup/WinPopup.h"
#include "Scripts/Utils.h"
#include "tools/validate/Checks.h"

namespace Brindlo::Validate {
namespace {

using Kestrun::ActionController;
using Kestrun::ActionType;

class NameCheck {
public:
    NameCheck(Engine::Engine& engine, SkeletonFiles& skeletons, LoadContext& ctx)
        : engine_(engine), skeletons_(skeletons), ctx_(ctx) {}

    void Action(const ActionController& action, const std::string& at) {
        const Engine::SkeletonAnimation* character = action.animationGO.Get();
        if (!character) return;
        // Only these two kinds have their animation names checked; on other kinds the names may
        // hold anything without a report.
        const bool animates = action.actionType == ActionType::Anim || action.actionType == ActionType::MoveCombo;
        if (animates) Animation(*character, action.nameAnim, at + "/nameAnim");
        // The second track's name matters only when its flag is set.
        if (animates && action.HaveAnimTrack1) Animation(*character, action.nameAnimTrack1, at + "/nameAnimTrack1");
        if (action.actionType == ActionType::ChangeSkinAnim) Skin(*character, action.nameSkin, at + "/nameSkin");
    }

    // An empty name is looked up like any other, unlike in the component check, which takes it as
    // not set. Public because the cast and the popup ask for skins without an action.
    void Skin(const Engine::SkeletonInstance& skeleton, const std::string& name, const std::string& at) {
        const auto* data = Data(skeleton);
        if (data && !data->FindSkin(name))
            ctx_.Error(at, "no skin \"" + name + "\" in \"" + skeleton.skeletonData + "\"");
    }

private:
    void Animation(const Engine::SkeletonInstance& skeleton, const std::string& name, const std::string& at) {
        const auto* data = Data(skeleton);
        if (data && !data->FindAnimation(name))
            ctx_.Error(at, "no animation \"" + name + "\" in \"" + skeleton.skeletonData + "\"");
    }

    // The skeleton's data; null when its file is missing or bad (reported at the component).
    const Engine::Skeletal::SkeletonData* Data(const Engine::SkeletonInstance& skeleton) {
        // Callers treat null as nothing to check, so an unset skeleton file causes no message
        // here.
        if (skeleton.skeletonData.empty()) return nullptr;
        // The pointer is borrowed: the cache entry keeps the data alive, so it must not be used
        // after `skeletons_` is gone.
        return skeletons_.Find(engine_.GetResources(), skeleton.skeletonData).data.get();
    }

    Engine::Engine& engine_;
    SkeletonFiles& skeletons_;
    LoadContext& ctx_;
};

// The graphic wins when an object has both components; with neither, the result is null and the
// caller skips the object.
const Engine::SkeletonInstance* SkeletonOn(const Engine::SceneObject& object) {
    if (auto* graphic = object.GetComponent<Engine::SkeletonGraphic>()) return graphic;
    return object.GetComponent<Engine::SkeletonAnimation>();
}

}  // namespace

// Empty "lupins" slots are skipped but still counted, so with the first slot empty the next one is
// reported as "/lupins/1", its place in the list. The popup's character must have both skins, as
// either may be put on it.
void CheckCharacterNames(const BuiltTemplate& built, Engine::Engine& engine, SkeletonFiles& skeletons,
                         LoadContext& ctx) {
    // One checker serves all three passes, so a skeleton file shared by several characters is
    // loaded once through the common cache.
    NameCheck names(engine, skeletons, ctx);
    for (const ActionController* action : built.All<ActionController>()) names.Action(*action, built.PathOf(*action));
    // The cast's "lupins" are dressed as Zeraz.
    for (const auto* cast : built.All<Kestrun::NuboCharacterController>())
        for (std::size_t i = 0; i < cast->lupins.size(); ++i)
            if (const auto* lupin = cast->lupins[i].Get())
                names.Skin(*lupin, Kestrun::Utils::ZERAZ_SKIN_NAME,
                           built.PathOf(*cast) + "/lupins/" + std::to_string(i));
    // The win popup dresses the rescued character as Zeraz or as the girl.
    for (const auto* popup : built.All<Kestrun::WinPopup>())
        if (const auto* object = popup->characterSkeleton.Get(); object && SkeletonOn(*object))
            for (const char* skin : {Kestrun::Utils::ZERAZ_SKIN_NAME, Kestrun::Utils::GIRL_SKIN_NAME})
                names.Skin(*SkeletonOn(*object), skin, built.PathOf(*popup) + "/characterSkeleton");
}

}  // namespace Brindlo::Validate
