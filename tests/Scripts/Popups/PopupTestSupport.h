#pragma once
// The flow scene (game manager, menu, gameplay, level 0) on the virtual clock,
// with stand-ins for the ad service, the review service and the popups' skeletons.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Scripts/UI/Popup/FailPopup.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/review.h"
#include "tests/support/IdleMediation.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun {


void RegisterPopupGameTypes(Engine::TypeRegistry& types);

// Rewarded and interstitial ads on demand. A shown ad reports, on the main
// thread's next turn (or at once with `synchronous`), its reward and its closing.
class FakeAds : public Testing::IdleMediation {
public:
    explicit FakeAds(Engine::Engine& engine) : IdleMediation(engine) {
        initialized = true;
        userConsent = true;
    }
    bool rewardedReady = false;
    bool rewardGranted = true;
    bool interstitialReady = false;
    bool synchronous = false;
    bool reportsHidden = true;  // false: a shown interstitial never reports closing
    int rewardedShown = 0;
    int interstitialShown = 0;

    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    void ShowInterstitial(const std::string& unit) override;
    bool IsRewardedReady(const std::string&) const override { return rewardedReady; }
    void ShowRewarded(const std::string& unit) override;

private:
    void Deliver(std::function<void()> report);
};

// The store's review flow, answering at once.
class FakeReview : public Platform::IReviewService {
public:
    int requests = 0;
    void RequestReviewFlow(
        std::function<void(const std::string&, std::shared_ptr<Platform::ReviewInfo>)> done) override {
        ++requests;
        done("", std::make_shared<Platform::ReviewInfo>());
    }
    void LaunchReviewFlow(std::shared_ptr<Platform::ReviewInfo>, std::function<void()> done) override { done(); }
};

// Stands in for a UI skeleton: knows some animation names, records what it is told.
class FakeSkeleton : public PopupSkeleton {
public:
    std::set<std::string> animations;
    std::vector<std::pair<std::string, bool>> played;
    std::string skin;
    int bonesReset = 0;
    int slotsReset = 0;

    bool HasAnimation(std::string_view name) const override { return animations.count(std::string(name)) > 0; }
    void Play(std::string_view name, bool loop) override { played.emplace_back(std::string(name), loop); }
    void SetSkin(std::string_view name) override { skin = name; }
    void SetBonesToSetupPose() override { ++bonesReset; }
    void SetSlotsToSetupPose() override { ++slotsReset; }
    void OnAnyComplete(std::function<void()> callback) override { complete_ = std::move(callback); }
    void Complete() {
        if (complete_) complete_();
    }

private:
    std::function<void()> complete_;
};

// Stands in for a clip's chain of actions in the level fixtures: after
// `seconds`, fires `then`.
class SceneDelay : public Engine::Component {
public:
    float seconds = 0;
    Engine::BoundEvent then;
    void Run();
    static void Describe(Engine::TypeBuilder<SceneDelay>& t) {
        t.Field("seconds", &SceneDelay::seconds).Field("then", &SceneDelay::then).Method("Run", &SceneDelay::Run);
    }
};

// Counts the flow's answers to a popup: stage continued, level restarted.
struct FlowProbe {
    FlowProbe();
    ~FlowProbe();
    void OnStage() { ++stageStarts; }
    void OnAnimation() { ++animationStarts; }
    int stageStarts = 0;
    int animationStarts = 0;
};

struct PopupSceneOptions {
    bool fakeAds = true;
    bool review = true;  // false: no review service at all
    std::filesystem::path resources;  // default: fixtures/game
    std::filesystem::path dataDir;
    bool realSkeletons = false;  // the game's SkeletonGraphic binding instead of FakeSkeleton

    static PopupSceneOptions OnData(std::filesystem::path dir) {
        PopupSceneOptions o;
        o.fakeAds = false;
        o.dataDir = std::move(dir);
        return o;
    }
    static PopupSceneOptions WithoutReview() {
        PopupSceneOptions o;
        o.review = false;
        return o;
    }
    static PopupSceneOptions FromResources(std::filesystem::path dir) {
        PopupSceneOptions o;
        o.resources = std::move(dir);
        return o;
    }
};

class PopupScene : public testing::Test {
protected:
    ~PopupScene() override;

    void Start(PopupSceneOptions options = {});
    // Instantiates fixtures/popups/<name>.json and returns its component C; a
    // missing fixture, template error or component fails the test.
    template <class C>
    C* Load(const std::string& name) {
        return &Testing::Get<C>(*t->Instantiate(ReadFixture(name)));
    }
    static std::string ReadFixture(const std::string& name);
    // The fake skeleton bound to the object named `name`, if any.
    FakeSkeleton* Skeleton(const std::string& name) { return skeletons[name]; }
    Engine::Engine& engine() { return t->engine(); }
    void Run(double seconds) { t->Run(seconds); }
    double Now() const { return t->Now(); }
    // Runs until `done` holds, for at most `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10);

    std::unique_ptr<Testing::TestEngine> t;
    std::shared_ptr<FakeAds> ads;
    std::shared_ptr<FakeReview> review;
    // Animation names each skeleton object (by name) is built with.
    std::map<std::string, std::set<std::string>> skeletonAnimations;
    std::map<std::string, FakeSkeleton*> skeletons;
};

}  // namespace Brindlo::Kestrun
