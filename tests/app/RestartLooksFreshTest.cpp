// A restart plays the same level instance again. Whatever the failed attempt
// moved, hid, faded, reordered or re-dressed, the level must start again looking
// exactly as it did when it was new. The bot fails each stage of the shipped
// levels once through the real UI; at every start of a level (the moment it is
// new, and each restart) the whole level tree is described and compared as a player
// would see it: a placed particle effect by what it has in the air, since it is built
// when it first plays, and a skeleton not built yet (its object has not been shown)
// by the skin and animation it will start with.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Events/Signals.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "compose/GameApp.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/skeleton/SkeletonAnimation.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/particles/Particles.h"
#include "tests/support/TempDir.h"
#include "tools/autoplay/AutoplayBot.h"

namespace {

using namespace Brindlo;

// Particles still in the air under an object (its placed effect's emitters).
std::size_t LiveParticles(const Engine::SceneObject& object) {
    std::vector<Engine::ParticleEmitter*> emitters;
    object.GetComponentsInChildren(emitters);
    std::size_t n = 0;
    for (auto* e : emitters) n += e->ParticleCount();
    return n;
}

std::string Describe(const Engine::SceneObject& object, const std::string& path) {
    std::ostringstream out;
    const Engine::SceneObject* builtEffect = nullptr;
    const auto& t = object.GetTransform();
    out << path << (object.ActiveSelf() ? " on" : " off") << " at " << t.localPosition.x << ',' << t.localPosition.y
        << " turn " << t.localRotation.z << " scale " << t.localScale.x << ',' << t.localScale.y << '\n';
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Engine::Component& c = object.ComponentAt(i);
        out << "  " << c.TypeName() << (c.Enabled() ? "" : " disabled");
        if (auto* s = dynamic_cast<const Engine::SpriteRenderer*>(&c))
            out << " " << s->sprite << " order " << s->sortingOrder << " rgba " << s->color.r << ',' << s->color.g << ','
                << s->color.b << ',' << s->color.a;
        if (auto* k = dynamic_cast<const Engine::SkeletonAnimation*>(&c)) {
            auto* self = const_cast<Engine::SkeletonAnimation*>(k);
            out << " order " << k->sortingOrder << " speed " << k->timeScale << " alpha " << self->Alpha();
            if (auto* skeleton = self->Skeleton()) {
                out << " skin " << skeleton->CurrentSkin().Name();
                if (auto entry = self->AnimationState()->Current(0); entry && entry.GetAnimation())
                    out << " playing " << entry.GetAnimation()->Name() << " from " << entry.TrackTime();
            } else {
                // Built when first shown: it will show what its fields name.
                out << " skin " << (k->initialSkinName.empty() ? "default" : k->initialSkinName);
                if (!k->animationName.empty()) out << " playing " << k->animationName << " from 0";
            }
        }
        // An effect is built the first time it plays and stays; what shows is
        // whether anything of it is still in the air.
        if (auto* effect = dynamic_cast<const Engine::ParticleEffect*>(&c)) {
            builtEffect = effect->Instance();
            out << " particles " << (builtEffect ? LiveParticles(*builtEffect) : 0);
        }
        out << '\n';
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const Engine::SceneObject& child = object.Child(i);
        if (&child == builtEffect) continue;
        out << Describe(child, path + "/" + child.Name());
    }
    return out.str();
}

// At each level start: the first look of a new instance, and every later start
// of that instance compared with it.
class LevelStarts {
public:
    void OnShowProgressBar(int, int levelId) {
        auto* play = Kestrun::GamePlayController::instance.Get();
        Kestrun::LevelController* level = play ? play->currentLevel.Get() : nullptr;
        if (!level) return;
        const std::string now = Describe(level->Owner(), "Level" + std::to_string(levelId + 1));
        auto* menu = Kestrun::Menu::instance.Get();
        const bool choiceOpen = menu && menu->selectStagePopup && menu->selectStagePopup->IsOpening();
        if (level != current_.Get()) {
            current_ = level;
            fresh_ = now;
            return;
        }
        ++restarts[levelId];
        EXPECT_FALSE(choiceOpen) << "level " << levelId + 1 << " restarted with the option cards still up";
        EXPECT_EQ(now, fresh_) << "level " << levelId + 1 << " restart " << restarts[levelId];
    }
    std::map<int, int> restarts;

private:
    Engine::Ref<Kestrun::LevelController> current_;
    std::string fresh_;
};

TEST(Restart, EveryRestartOfTheShippedLevelsLooksLikeAFreshStart) {
    Testing::TempDir data;
    App::AppOptions options;
    options.dataDir = data.Path();
    options.resourcesDir = KESTRUN_RESOURCES;
    options.seed = 3;
    options.headless = true;
    App::GameApp app(options);
    ASSERT_TRUE(app.Start());
    Engine::Engine& engine = app.GetEngine();

    auto* config = Kestrun::GameConfigManager::Instance();
    ASSERT_NE(config, nullptr);
    const int levelCount = config->GameConfig().levelCount;

    LevelStarts starts;
    Kestrun::Signals::Get<Kestrun::ShowProgressBarEvent>().AddListener<&LevelStarts::OnShowProgressBar>(&starts);
    Autoplay::AutoplayOptions play;
    play.mode = Autoplay::AutoplayMode::Wrong;
    play.lastLevel = levelCount;
    Autoplay::AutoplayBot bot(engine, play, levelCount);
    for (int frame = 0; frame < 60 * 60 * 20 * levelCount && bot.GetStatus() == Autoplay::AutoplayBot::Status::Playing; ++frame) {
        engine.Frame(App::GameApp::FrameDelta);
        bot.Step();
    }
    Kestrun::Signals::Get<Kestrun::ShowProgressBarEvent>().RemoveListener<&LevelStarts::OnShowProgressBar>(&starts);
    ASSERT_EQ(bot.GetStatus(), Autoplay::AutoplayBot::Status::Done) << bot.Failure();
    // Each shipped level has a first stage that can be lost, and its loss restarts the level.
    for (int level = 0; level < levelCount; ++level) EXPECT_GE(starts.restarts[level], 1) << "level " << level + 1;
}

}  // namespace
