#pragma once
// Internal to the validator: the checks it runs on one content file. Every
// finding goes into the file's LoadContext, so it reads "file:/json/path: message"
// exactly like the engine's own template faults.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/skeleton/SkeletonData.h"

namespace Brindlo::Kestrun {
class ActionController;
}

namespace Brindlo::Validate {

using Engine::Json;
using Engine::LoadContext;

// Skeleton files by resource path, each read once per run.
class SkeletonFiles {
public:
    struct Entry {
        std::shared_ptr<const Engine::Skeletal::SkeletonData> data;
        std::string error;  // why there is no data
    };
    // Resolved as the skeleton components resolve it: as given, else with ".json".
    const Entry& Find(const Engine::Resources& resources, const std::string& resourcePath);

private:
    std::unordered_map<std::string, Entry> entries_;
};

// A template built for checking, under an inactive holder so that no component
// has run, with the JSON path each component was read from.
class BuiltTemplate {
public:
    BuiltTemplate(const Json& json, Engine::SceneObject& root);

    Engine::SceneObject& Root() const { return *root_; }
    const Json& Source() const { return *json_; }
    // "/children/3/components/0"; "" for a component that is not part of the template.
    const std::string& PathOf(const Engine::Component& component) const;
    // "Stage1/Plank", as content names it; the root is ".".
    std::string NameOf(const Engine::SceneObject& object) const;
    template <class C>
    std::vector<C*> All() const {
        std::vector<C*> out;
        root_->GetComponentsInChildren<C>(out, true);
        return out;
    }

private:
    void Map(const Json& json, const Engine::SceneObject& object, const std::string& path);

    const Json* json_;
    Engine::SceneObject* root_;
    std::unordered_map<const Engine::Component*, std::string> paths_;
};

// Resource paths named by components (sprites, fonts, skeletons, templates) and
// the animation and skin names of skeleton components; works on the JSON alone.
void CheckAssets(const Json& root, Engine::Engine& engine, SkeletonFiles& skeletons, LoadContext& ctx);
// Every clip's chain of actions reaches its OnEndClip; every CallBackEvent can fire;
// no chain runs away (CheckRunaways).
void CheckChains(const BuiltTemplate& built, LoadContext& ctx);
// No bound events call each other in a circle without time passing, and no
// circle starts more runs every round than the last.
void CheckRunaways(const BuiltTemplate& built, LoadContext& ctx);
// Why an action never fires its CallBackEvent when started; empty when it does.
std::string CallBackSilence(const Kestrun::ActionController& action);
// One passing option per stage, the rest failing, all of them clips of the stage.
void CheckStages(const BuiltTemplate& built, LoadContext& ctx);
// Animation and skin names of actions and characters exist in their skeletons.
void CheckCharacterNames(const BuiltTemplate& built, Engine::Engine& engine, SkeletonFiles& skeletons,
                         LoadContext& ctx);

// The screens a level must look right on: portrait phones and tablets, 9:22 to 3:4.
struct CoverageAspects {
    static constexpr float Narrowest = 9.0f / 22;
    static constexpr float Widest = 3.0f / 4;
};
// A level's backdrop covers every view its camera shows on those screens: the
// authored and the widest zoomed size, every place its camera is moved to, and
// the strongest shake of the backdrop or the camera.
void CheckCoverage(const BuiltTemplate& built, LoadContext& ctx);

// Records: the design-time configuration (its level count when it is good), the
// service settings, the remote configuration's answer file and skeleton files.
// GameConfig is read through the running engine, as the game reads it.
std::optional<int> CheckGameConfig();
void CheckServiceSettings(const std::string& text, LoadContext& ctx);
void CheckRemoteConfig(const std::string& text, LoadContext& ctx);
void CheckSkeletonFile(const std::string& text, const Engine::Resources& resources, LoadContext& ctx);
// The level templates LevelNormal/Level1..N among `files` (relative paths) are
// exactly the levelCount levels the game plays: none missing, none left over.
void CheckLevelCount(const std::vector<std::string>& files, int levelCount, LoadContext& ctx);

}  // namespace Brindlo::Validate
