/*
 * Builds the flow scene that popup tests run in and plays the services around it. Start creates a
 * fresh engine, binds real or fake skeletons, provides the ad and review services, and only then
 * instantiates the scene, which can thus find them while loading. Tests then load popups and move
 * the virtual clock, while FakeAds reports through the main-thread queue and FlowProbe listens to
 * signals for as long as it lives.
 */
#include "tests/Scripts/Popups/PopupTestSupport.h"

#include <fstream>
#include <sstream>

#include "Scripts/Events/Signals.h"
#include "Scripts/UI/UiGameTypes.h"
#include "platform/engine/core/MainThreadQueue.h"

namespace Brindlo::Kestrun {

void FakeAds::Deliver(std::function<void()> report) {
    if (synchronous) return report();
    engine_.MainThread().Post(std::move(report));
}

void FakeAds::ShowInterstitial(const std::string& unit) {
    ++interstitialShown;
    if (!reportsHidden) return;
    // `unit` is captured by value because a posted report runs after the caller's string may be
    // gone.
    Deliver([this, unit] {
        if (auto l = listener_.lock()) l->OnAdHidden(Platform::AdFormat::Interstitial, unit, {});
    });
}

void FakeAds::ShowRewarded(const std::string& unit) {
    ++rewardedShown;
    Deliver([this, unit] {
        auto l = listener_.lock();
        if (!l) return;
        // The reward is reported before the closing, so a listener that acts on the closing
        // already knows whether it was earned.
        if (rewardGranted) l->OnRewardReceived(unit, Platform::AdReward{"continue", 1}, {});
        l->OnAdHidden(Platform::AdFormat::Rewarded, unit, {});
    });
}

void SceneDelay::Run() {
    Invoke("then", [this] { then.Invoke(); }, seconds);
}

FlowProbe::FlowProbe() {
    Signals::Get<StartCurrentStageEvent>().AddListener<&FlowProbe::OnStage>(this);
    Signals::Get<StartAnimationEvent>().AddListener<&FlowProbe::OnAnimation>(this);
}
FlowProbe::~FlowProbe() {
    Signals::Get<StartCurrentStageEvent>().RemoveListener<&FlowProbe::OnStage>(this);
    Signals::Get<StartAnimationEvent>().RemoveListener<&FlowProbe::OnAnimation>(this);
}

// Ends the engine first: `t` is declared before the other members and would otherwise be destroyed
// last, after the skeleton maps that the binding reaches through `this`.
PopupScene::~PopupScene() { t.reset(); }

void PopupScene::Start(PopupSceneOptions options) {
    Testing::TestEngineOptions engineOptions;
    engineOptions.dataDir = options.dataDir;
    engineOptions.resources = options.resources;
    t = std::make_unique<Testing::TestEngine>(engineOptions);
    if (options.realSkeletons) {
        UseSkeletonGraphicsInPopups();
    } else {
        PopupSkeleton::bind() = [this](Engine::SceneObject& object) -> std::unique_ptr<PopupSkeleton> {
            auto it = skeletonAnimations.find(object.Name());
            if (it == skeletonAnimations.end()) return nullptr;
            auto skeleton = std::make_unique<FakeSkeleton>();
            skeleton->animations = it->second;
            // Only a borrowed pointer stays here: the caller owns the skeleton, and a later object
            // of the same name replaces the entry.
            skeletons[object.Name()] = skeleton.get();
            return skeleton;
        };
    }
    if (options.fakeAds) {
        ads = std::make_shared<FakeAds>(engine());
        engine().ProvideService<Platform::IAdMediation>(ads);
    }
    review = std::make_shared<FakeReview>();
    if (options.review) engine().ProvideService<Platform::IReviewService>(review);
    else engine().ProvideService<Platform::IReviewService>(nullptr);
    engine().Types().Register<SceneDelay>("SceneDelay");
    // The flow scene with the menu's notice, which the menu asks for at start.
    t->Instantiate(ReadFixture("Scene"));
    t->Frames(3);
}

std::string PopupScene::ReadFixture(const std::string& name) {
    std::ifstream in(Testing::FixturesDir() / "popups" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().empty()) throw Testing::LookupFailure("missing fixture popups/" + name);
    return text.str();
}

bool PopupScene::RunUntil(const std::function<bool()>& done, double seconds) {
    // `done` is asked before each frame and once more at the deadline, so a condition already true
    // costs no frame and one met by the last frame still counts.
    for (double until = Now() + seconds; Now() < until; t->Frame())
        if (done()) return true;
    return done();
}

}  // namespace Brindlo::Kestrun
