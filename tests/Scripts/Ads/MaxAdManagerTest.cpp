// The mediated ads: the reload back-off, the network state, the rewarded
// continue and the manager's twelve notifications.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Ads/AdManagerFactory.h"
#include "Scripts/Ads/MaxAdManager.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameManager.h"
#include "engine/core/TraceWriter.h"
#include "tests/Scripts/Ads/AdsTestSupport.h"
#include "tests/support/IdleMediation.h"

namespace Brindlo::Ads {
namespace {

using Kestrun::GameManager;
using Kestrun::NetworkStatus;
using Platform::AdError;
using Platform::AdFormat;

AAdManager& Manager() { return AdManagerFactory::GetAdManager(); }

// A mediation service the test answers for: it notes when each load is asked
// for and reports what the test says.
class ScriptedMediation : public Brindlo::Testing::IdleMediation {
public:
    explicit ScriptedMediation(Engine::Engine& engine) : IdleMediation(engine) { initialized = true; }

    void LoadInterstitial(const std::string&) override { loads[AdFormat::Interstitial].push_back(engine_.Time().time); }
    void LoadRewarded(const std::string&) override { loads[AdFormat::Rewarded].push_back(engine_.Time().time); }

    void Fail(AdFormat format, int code) {
        if (auto l = listener_.lock()) l->OnAdLoadFailed(format, "unit", {code, "failed"});
    }
    void Fill(AdFormat format) {
        if (auto l = listener_.lock()) l->OnAdLoaded(format, "unit", {});
    }

    std::map<AdFormat, std::vector<double>> loads;
};

class ScriptedAds : public testing::Test {
protected:
    void SetUp() override {
        t.engine().ProvideService<Platform::IAdMediation>(mediation);
        ASSERT_TRUE(t.Instantiate(Testing::SessionScene));
        game = GameManager::instance.Get();
        ASSERT_TRUE(game);
    }
    void Load(AdFormat format) {
        if (format == AdFormat::Interstitial) Manager().LoadInterstitialAd();
        else Manager().LoadRewardedVideoAd();
    }
    // Seconds from a failure to the load that retries it.
    std::optional<double> WaitAfterFailure(AdFormat format, int code = AdError::NoFill) {
        auto& loads = mediation->loads[format];
        const std::size_t before = loads.size();
        const double failedAt = t.engine().Time().time;
        mediation->Fail(format, code);
        for (int frame = 0; frame < 70 * 60 && loads.size() == before; ++frame) t.Frame();
        if (loads.size() == before) return std::nullopt;
        return loads.back() - failedAt;
    }

    Brindlo::Testing::TestEngine t;
    std::shared_ptr<ScriptedMediation> mediation = std::make_shared<ScriptedMediation>(t.engine());
    GameManager* game = nullptr;
};

TEST_F(ScriptedAds, FailedLoadsRetryAfterADoublingDelayCappedAt64Seconds) {
    // Consecutive failures -> seconds until the next load; a fill starts the count again.
    struct Step {
        int failures;
        double delay;
    };
    const Step steps[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {8, 64}};
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(format == AdFormat::Interstitial ? "interstitial" : "rewarded");
        Load(format);
        ASSERT_EQ(mediation->loads[format].size(), 1u);
        for (const Step& step : steps) {
            auto wait = WaitAfterFailure(format);
            ASSERT_TRUE(wait) << "no retry after " << step.failures << " failures";
            EXPECT_NEAR(*wait, step.delay, 1.5 * Brindlo::Testing::TestEngine::Delta) << step.failures << " failures";
        }
        mediation->Fill(format);
        Load(format);
        auto wait = WaitAfterFailure(format);
        ASSERT_TRUE(wait);
        EXPECT_NEAR(*wait, 2.0, 1.5 * Brindlo::Testing::TestEngine::Delta) << "the first failure after a fill";
    }
}

TEST_F(ScriptedAds, OnlyInterstitialLoadsTellTheNetworkState) {
    struct Case {
        const char* name;
        AdFormat format;
        std::optional<int> failure;  // none: the load filled
        NetworkStatus before, after;
    };
    constexpr auto Good = NetworkStatus::Good, Bad = NetworkStatus::Bad;
    const Case cases[] = {
        {"interstitial, network error", AdFormat::Interstitial, AdError::NetworkError, Good, Bad},
        {"interstitial, no network", AdFormat::Interstitial, AdError::NoNetwork, Good, Bad},
        {"interstitial, no fill", AdFormat::Interstitial, AdError::NoFill, Good, Good},
        {"interstitial filled", AdFormat::Interstitial, std::nullopt, Bad, Good},
        {"rewarded, no network", AdFormat::Rewarded, AdError::NoNetwork, Good, Good},
        {"rewarded, network error", AdFormat::Rewarded, AdError::NetworkError, Good, Good},
        {"rewarded filled", AdFormat::Rewarded, std::nullopt, Bad, Bad},
    };
    for (const Case& c : cases) {
        game->SetNetStatus(c.before);
        if (c.failure) mediation->Fail(c.format, *c.failure);
        else mediation->Fill(c.format);
        EXPECT_EQ(game->NetStatus(), c.after) << c.name;
    }
}

// ---- over the local mediation stand-in ---------------------------------------------------

TEST(MediatedAdsOffline, NoConnectionMarksTheNetworkBadUntilAnInterstitialLoads) {
    for (int offlineCode : {AdError::NoNetwork, AdError::NetworkError}) {
        SCOPED_TRACE(offlineCode);
        Testing::AdsGameOptions options;
        options.offline = true;  // as `kestrun --offline`
        options.local = {{"adMediation", {{"offlineErrorCode", offlineCode}}}};
        Testing::AdsGame ads(options);
        ASSERT_TRUE(ads.Instantiate(Testing::SessionScene));
        auto* game = GameManager::instance.Get();
        ASSERT_TRUE(ads.RunUntil([] { return Manager().IsInitialized(); }, 2));

        Manager().LoadRewardedVideoAd();
        ads.t.Run(3);
        EXPECT_EQ(game->NetStatus(), NetworkStatus::Good) << "a rewarded failure leaves it";

        Manager().LoadInterstitialAd();
        ASSERT_TRUE(ads.RunUntil([&] { return game->NetStatus() == NetworkStatus::Bad; }, 3));

        ads.engine().SetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ASSERT_TRUE(ads.RunUntil([] { return Manager().IsInterstitialAdAvailable(); }, 10)) << "the retry loads it";
        EXPECT_EQ(game->NetStatus(), NetworkStatus::Good);
    }
}

// Notes what the rest of the game hears of a rewarded ad, in order.
class RewardEars {
public:
    RewardEars() {
        Manager().RewardedAdsContinue.AddListener<&RewardEars::OnContinue>(this);
        Manager().RewardedForCount.AddListener<&RewardEars::OnCount>(this);
        Manager().RewardedAdDismissed.AddListener<&RewardEars::OnDismissed>(this);
        Kestrun::Signals::Get<Kestrun::FullscreenAdsShownEvent>().AddListener<&RewardEars::OnShown>(this);
        Kestrun::Signals::Get<Kestrun::FullscreenAdsHiddenEvent>().AddListener<&RewardEars::OnHidden>(this);
    }
    ~RewardEars() {
        Manager().RewardedAdsContinue.RemoveListener<&RewardEars::OnContinue>(this);
        Manager().RewardedForCount.RemoveListener<&RewardEars::OnCount>(this);
        Manager().RewardedAdDismissed.RemoveListener<&RewardEars::OnDismissed>(this);
        Kestrun::Signals::Get<Kestrun::FullscreenAdsShownEvent>().RemoveListener<&RewardEars::OnShown>(this);
        Kestrun::Signals::Get<Kestrun::FullscreenAdsHiddenEvent>().RemoveListener<&RewardEars::OnHidden>(this);
    }
    RewardEars(const RewardEars&) = delete;
    RewardEars& operator=(const RewardEars&) = delete;

    std::vector<std::string> heard;

private:
    void OnContinue(AAdManager*, const AdEventArgs& a) { heard.push_back("continue " + Text(a)); }
    void OnCount(AAdManager*, const AdEventArgs& a) { heard.push_back("count " + Text(a)); }
    void OnDismissed(AAdManager*, const AdEventArgs&) { heard.push_back("dismissed"); }
    void OnShown() { heard.push_back("shown"); }
    void OnHidden() { heard.push_back("hidden"); }
    static std::string Text(const AdEventArgs& a) {
        auto* placement = dynamic_cast<const AdPlacement*>(&a);
        return placement ? placement->ToString() : "?";
    }
};

TEST(MediatedAdsRewarded, TheContinueIsGrantedOnlyForAnAdWatchedToTheEnd) {
    struct Case {
        const char* name;
        bool closedEarly;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"watched to the end",
         false,
         {"shown", "continue ViewAdsToContinue : coins : 1", "count ViewAdsToContinue : coins : 1", "hidden",
          "dismissed"}},
        {"closed early", true, {"shown", "hidden", "dismissed"}},
    };
    for (const Case& c : cases) {
        Testing::AdsGameOptions options;
        options.local = {{"adMediation", {{"rewarded", {{"displaySeconds", 2.0}}}}}};
        Testing::AdsGame ads(options);
        ASSERT_TRUE(ads.Instantiate(Testing::SessionScene));
        ASSERT_TRUE(ads.RunUntil([] { return Manager().IsInitialized(); }, 2));
        Manager().LoadRewardedVideoAd();
        ASSERT_TRUE(ads.RunUntil([] { return Manager().IsRewardedVideoAvailable(); }, 5)) << c.name;

        RewardEars ears;
        ASSERT_TRUE(Manager().ShowAdsToContinue()) << c.name;
        ads.t.Run(0.5);
        if (c.closedEarly) ads.engine().Service<Platform::IAdOverlay>()->RequestClose();
        ads.t.Run(2);
        EXPECT_FALSE(ads.OnScreen()) << c.name;
        EXPECT_EQ(ears.heard, c.heard) << c.name;
    }
}

// ---- the contract's notifications ----------------------------------------------------------

// One listener on one notification, noting its name, the sender and the argument.
struct Ear {
    std::string name;
    std::vector<std::string>* log = nullptr;
    const AAdManager* sender = nullptr;
    const AdEventArgs* argument = nullptr;
    void Hear(AAdManager* from, const AdEventArgs& a) {
        log->push_back(name);
        sender = from;
        argument = &a;
    }
};

// The names a trace gives the events dispatched.
class TracedNames : public Engine::ITraceSink {
public:
    void OnDispatch(const std::type_info& type, std::string_view instanceName, const Engine::Json&) override {
        names.push_back(instanceName.empty() ? Engine::TraceTypeName(type) : std::string(instanceName));
    }
    void OnPreferenceWrite(std::string_view, const Engine::Json&) override {}
    std::vector<std::string> names;
};

TEST(AdManagerNotifications, EachRaiseReachesItsOwnListenersInTheOrderAdded) {
    using Raise = void (AAdManager::*)(const AdEventArgs&);
    struct Case {
        const char* name;
        Raise raise;
        AdNotification AAdManager::*notification;
    };
    const Case cases[] = {
        {"InterstitialAdReady", &AAdManager::OnInterstitialAdReady, &AAdManager::InterstitialAdReady},
        {"InterstitialAdNotAvailable", &AAdManager::OnInterstitialAdNotAvailable,
         &AAdManager::InterstitialAdNotAvailable},
        {"InterstitialAdOpening", &AAdManager::OnInterstitialAdOpening, &AAdManager::InterstitialAdOpening},
        {"InterstitialAdShowFailed", &AAdManager::OnInterstitialAdShowFailed, &AAdManager::InterstitialAdShowFailed},
        {"InterstitialAdShowSucceeded", &AAdManager::OnInterstitialAdShowSucceeded,
         &AAdManager::InterstitialAdShowSucceeded},
        {"InterstitialAdClosed", &AAdManager::OnInterstitialAdClosed, &AAdManager::InterstitialAdClosed},
        {"RewardedAdReady", &AAdManager::OnRewardedAdReady, &AAdManager::RewardedAdReady},
        {"RewardedAdShowFailed", &AAdManager::OnRewardedAdShowFailed, &AAdManager::RewardedAdShowFailed},
        {"RewardedAdOpened", &AAdManager::OnRewardedAdOpened, &AAdManager::RewardedAdOpened},
        {"RewardedAdDismissed", &AAdManager::OnRewardedAdDismissed, &AAdManager::RewardedAdDismissed},
        {"RewardedForCount", &AAdManager::OnRewardedForCount, &AAdManager::RewardedForCount},
        {"RewardedAdsContinue", &AAdManager::OnRewardedAdsContinue, &AAdManager::RewardedAdsContinue},
    };
    Brindlo::Testing::TestEngine t;
    auto traced = std::make_shared<TracedNames>();
    t.engine().SetTraceSink(traced);
    AAdManager& manager = Manager();
    std::vector<std::string> log;
    std::vector<Ear> first, second;
    for (const Case& c : cases) {
        first.push_back({c.name, &log});
        second.push_back({std::string(c.name) + " again", &log});
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        (manager.*cases[i].notification).AddListener<&Ear::Hear>(&first[i]);
        (manager.*cases[i].notification).AddListener<&Ear::Hear>(&second[i]);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        log.clear();
        traced->names.clear();
        const AdPlacement argument(AAdManager::ViewAdsToContinue, "coins", 3);
        (manager.*cases[i].raise)(argument);
        EXPECT_EQ(log, (std::vector<std::string>{first[i].name, second[i].name}));
        EXPECT_EQ(traced->names, std::vector<std::string>{cases[i].name}) << "a trace names it as itself";
        EXPECT_EQ(first[i].sender, &manager) << cases[i].name;
        EXPECT_EQ(first[i].argument, &argument) << cases[i].name;
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        (manager.*cases[i].notification).RemoveListener<&Ear::Hear>(&first[i]);
        (manager.*cases[i].notification).RemoveListener<&Ear::Hear>(&second[i]);
    }
    log.clear();
    manager.OnRewardedAdsContinue(AdEventArgs{});
    EXPECT_TRUE(log.empty()) << "removed by identity";
}

}  // namespace
}  // namespace Brindlo::Ads
