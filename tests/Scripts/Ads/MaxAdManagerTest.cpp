// The mediated ads: the reload back-off, the network state, the rewarded
// continue and the manager's twelve notifications.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "Scripts/Ads/AdManagerFactory.h"
#include "Scripts/Ads/MaxAdManager.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameManager.h"
#include "platform/host/TraceWriter.h"
#include "services/Overlays.h"
#include "tests/Scripts/Ads/AdsTestSupport.h"
#include "tests/support/IdleMediation.h"

namespace Brindlo::Ads {
namespace {

using Kestrun::GameManager;
using Kestrun::NetworkStatus;
using Platform::AdError;
using Platform::AdFormat;

// Asks the factory on every call instead of keeping a pointer, so the loads, the listeners and the
// availability checks in these tests all go to the object the factory hands out.
AAdManager& Manager() { return AdManagerFactory::GetAdManager(); }

// A mediation service the test answers for: it notes when each load is asked
// for and reports what the test says. A filled fullscreen ad is ready until shown.
class ScriptedMediation : public Brindlo::Testing::IdleMediation {
public:
    // The service counts as initialised from construction, so the scripted tests can load straight
    // away. The tests over the local mediation have to wait for IsInitialized first.
    explicit ScriptedMediation(Engine::Engine& engine) : IdleMediation(engine) { initialized = true; }

    // A load is only noted, with no answer sent. It stays pending until the test calls Fill or
    // Fail, which lets the test choose both the outcome and the frame it arrives in.
    void LoadInterstitial(const std::string&) override { Note(AdFormat::Interstitial); }
    void LoadRewarded(const std::string&) override { Note(AdFormat::Rewarded); }
    bool IsInterstitialReady(const std::string&) const override { return ready.contains(AdFormat::Interstitial); }
    bool IsRewardedReady(const std::string&) const override { return ready.contains(AdFormat::Rewarded); }
    // Showing uses the ad up but sends no callback. The test must follow with Close or
    // FailToDisplay to end the show, and with another Fill before the same format can be shown
    // again.
    void ShowInterstitial(const std::string&) override { ready.erase(AdFormat::Interstitial); }
    void ShowRewarded(const std::string&) override { ready.erase(AdFormat::Rewarded); }

    // Readiness changes before the listener is told, here and in Fill, so a manager that asks
    // IsInterstitialReady or IsRewardedReady from inside the callback gets the new answer. With no
    // live listener only the ready set changes.
    void Fail(AdFormat format, int code) {
        ready.erase(format);
        if (auto l = listener_.lock()) l->OnAdLoadFailed(format, "unit", {code, "failed"});
    }
    void Fill(AdFormat format) {
        ready.insert(format);
        if (auto l = listener_.lock()) l->OnAdLoaded(format, "unit", {});
    }
    // Leaves the ready set alone, because the show that is now failing has already taken the ad
    // out of it.
    void FailToDisplay(AdFormat format) {
        if (auto l = listener_.lock()) l->OnAdDisplayFailed(format, "unit", {AdError::NoFill, "failed"}, {});
    }
    void Close(AdFormat format) {
        if (auto l = listener_.lock()) l->OnAdHidden(format, "unit", {});
    }

    // Engine times at which each format was asked for, oldest first. The retry test measures its
    // delays from these, so an entry is the moment of the request and not of its answer.
    std::map<AdFormat, std::vector<double>> loads;
    std::set<AdFormat> ready;
    // Borrowed from the test and null by default, in which case loads go only into the times
    // above. Whoever sets it must set it back to null before the vector goes away.
    std::vector<std::string>* heard = nullptr;  // where loads are noted in order with the rest

private:
    void Note(AdFormat format) {
        loads[format].push_back(engine_.Time().time);
        if (heard) heard->push_back(format == AdFormat::Interstitial ? "load interstitial" : "load rewarded");
    }
};

class ScriptedAds : public testing::Test {
protected:
    void SetUp() override {
        // The scripted service has to be in place before the scene is instantiated, so that
        // whatever the scene starts up finds this one.
        t.engine().ProvideService<Platform::IAdMediation>(mediation);
        ASSERT_TRUE(t.Instantiate(Testing::SessionScene));
        game = GameManager::instance.Get();
        ASSERT_TRUE(game);
    }
    void Load(AdFormat format) {
        // Every format other than Interstitial takes the rewarded branch, so this is meant for the
        // two fullscreen formats and not for Banner.
        if (format == AdFormat::Interstitial) Manager().LoadInterstitialAd();
        else Manager().LoadRewardedVideoAd();
    }
    // Seconds from a failure to the load that retries it.
    std::optional<double> WaitAfterFailure(AdFormat format, int code = AdError::NoFill) {
        // The reference stays good while frames run and other formats add entries, because
        // inserting into a std::map does not move existing elements.
        auto& loads = mediation->loads[format];
        const std::size_t before = loads.size();
        const double failedAt = t.engine().Time().time;
        mediation->Fail(format, code);
        // Runs frames until a new load is noted or the limit is reached. The limit is 4200 frames,
        // which at 60 frames a second is 70 seconds, a little more than the longest expected delay
        // of 64.
        for (int frame = 0; frame < 70 * 60 && loads.size() == before; ++frame) t.Frame();
        // An empty result means that no retry came at all, which callers can tell apart from a
        // retry that came at the wrong time.
        if (loads.size() == before) return std::nullopt;
        return loads.back() - failedAt;
    }

    Brindlo::Testing::TestEngine t;
    // Built from t.engine(), so t must stay declared above it: members are initialised in the
    // order of their declaration.
    std::shared_ptr<ScriptedMediation> mediation = std::make_shared<ScriptedMediation>(t.engine());
    GameManager* game = nullptr;
};

TEST_F(ScriptedAds, FailedLoadsRetryAfterADoublingDelayCappedAt64Seconds) {
    // Consecutive failures -> seconds until the next load; a fill starts the count again.
    struct Step {
        int failures;
        double delay;
    };
    // The delay is two to the power of the failure count, with the exponent held at 6: the fifth
    // failure waits 32 seconds, the sixth 64, and the seventh and eighth still 64.
    const Step steps[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {8, 64}};
    // Both formats run on one manager, which also shows that their counts are separate. The
    // interstitial pass ends with one failure outstanding, so a count carried over to the rewarded
    // pass would make its first wait 4 seconds instead of 2.
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(format == AdFormat::Interstitial ? "interstitial" : "rewarded");
        Load(format);
        // Exactly one load means that the scene asked for none by itself, so each later entry can
        // be read as a retry.
        ASSERT_EQ(mediation->loads[format].size(), 1u);
        for (const Step& step : steps) {
            // Each call fails the load that the previous retry asked for, so the failures add up
            // across the steps. Calling Load here as well would add requests that are not retries.
            auto wait = WaitAfterFailure(format);
            ASSERT_TRUE(wait) << "no retry after " << step.failures << " failures";
            // Time moves in whole frames, so a retry can be seen only on a frame boundary and may
            // miss the exact delay. One and a half frames of tolerance covers that, and is far
            // smaller than the gap between two steps.
            EXPECT_NEAR(*wait, step.delay, 1.5 * Brindlo::Testing::TestEngine::Delta) << step.failures << " failures";
        }
        // Eight failures are on the count at this point. If the fill did not clear it, the failure
        // below would wait 64 seconds again rather than 2.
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
    // The starting state is chosen so that a wrong change would show. A rewarded fill starts from
    // Bad, because from Good the row would pass whether or not the fill touched the state.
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
        // Setting the state first makes each row independent of the one before. No frame runs
        // between rows, so the retries that these failures may schedule do not come into play.
        game->SetNetStatus(c.before);
        if (c.failure) mediation->Fail(c.format, *c.failure);
        else mediation->Fill(c.format);
        EXPECT_EQ(game->NetStatus(), c.after) << c.name;
    }
}

// Notes, in order, what the rest of the game hears of a fullscreen ad.
class FullscreenEars {
public:
    // The three Signals are shared by the whole game, while the two rewarded notifications belong
    // to the manager. Writing them all to one list is what makes their relative order testable.
    explicit FullscreenEars(std::vector<std::string>& heard) : heard_(heard) {
        Kestrun::Signals::Get<Kestrun::FullscreenAdsShownEvent>().AddListener<&FullscreenEars::OnShown>(this);
        Kestrun::Signals::Get<Kestrun::FullscreenAdsHiddenEvent>().AddListener<&FullscreenEars::OnHidden>(this);
        Kestrun::Signals::Get<Kestrun::IntersShowCompletedEvent>().AddListener<&FullscreenEars::OnCompleted>(this);
        Manager().RewardedAdShowFailed.AddListener<&FullscreenEars::OnShowFailed>(this);
        Manager().RewardedAdDismissed.AddListener<&FullscreenEars::OnDismissed>(this);
    }
    // Undoes each registration of the constructor. The listeners are bound to this object's
    // address, so one left behind would be called after the object is gone.
    ~FullscreenEars() {
        Kestrun::Signals::Get<Kestrun::FullscreenAdsShownEvent>().RemoveListener<&FullscreenEars::OnShown>(this);
        Kestrun::Signals::Get<Kestrun::FullscreenAdsHiddenEvent>().RemoveListener<&FullscreenEars::OnHidden>(this);
        Kestrun::Signals::Get<Kestrun::IntersShowCompletedEvent>().RemoveListener<&FullscreenEars::OnCompleted>(this);
        Manager().RewardedAdShowFailed.RemoveListener<&FullscreenEars::OnShowFailed>(this);
        Manager().RewardedAdDismissed.RemoveListener<&FullscreenEars::OnDismissed>(this);
    }
    // A copy would not be registered itself, yet its destructor would still run the removals, so
    // copying is ruled out.
    FullscreenEars(const FullscreenEars&) = delete;
    FullscreenEars& operator=(const FullscreenEars&) = delete;

private:
    void OnShown() { heard_.push_back("shown"); }
    void OnHidden() { heard_.push_back("hidden"); }
    void OnCompleted() { heard_.push_back("completed"); }
    void OnShowFailed(AAdManager*, const AdEventArgs&) { heard_.push_back("show failed"); }
    void OnDismissed(AAdManager*, const AdEventArgs&) { heard_.push_back("dismissed"); }
    // Belongs to the caller and must outlive this object. In the test below the vector is declared
    // before the ears, so it is destroyed after them.
    std::vector<std::string>& heard_;
};

TEST_F(ScriptedAds, AFullscreenAdIsAnnouncedOnlyWhenShownAndItsEndAlwaysReachesTheGame) {
    // The flow waits for "hidden" after a show (the next stage, the fail and win
    // popups): an end without it would freeze the game. Only a closed interstitial
    // restarts the interstitial timer ("completed"), and the next ad is asked for first.
    enum class End { NotReady, Closed, FailedToDisplay };
    struct Case {
        const char* name;
        AdFormat format;
        End end;
        std::vector<std::string> heard;
    };
    // The not-ready rows depend on their place in the table. The rows before them fill an ad and
    // then show it, which empties the ready set, so by the third row no interstitial is left and
    // by the sixth no rewarded ad.
    const Case cases[] = {
        {"interstitial closed", AdFormat::Interstitial, End::Closed,
         {"shown", "load interstitial", "hidden", "completed"}},
        {"interstitial failed to display", AdFormat::Interstitial, End::FailedToDisplay,
         {"shown", "load interstitial", "hidden"}},
        {"interstitial not ready", AdFormat::Interstitial, End::NotReady, {}},
        {"rewarded closed", AdFormat::Rewarded, End::Closed, {"shown", "load rewarded", "hidden", "dismissed"}},
        {"rewarded failed to display", AdFormat::Rewarded, End::FailedToDisplay,
         {"shown", "load rewarded", "hidden", "show failed"}},
        {"rewarded not ready", AdFormat::Rewarded, End::NotReady, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> heard;
        // The fill comes before the ears and the load notes are attached, so the list starts with
        // the show itself.
        if (c.end != End::NotReady) mediation->Fill(c.format);
        FullscreenEars ears(heard);
        // Loads now go into the same list as the signals, which is how the test can see that the
        // next ad is requested before "hidden" is heard.
        mediation->heard = &heard;
        const bool shown =
            c.format == AdFormat::Interstitial ? Manager().ShowInterstitialAd() : Manager().ShowAdsToContinue();
        // The return value must agree with the signals: a show that is refused returns false and
        // leaves the list empty, without even "shown".
        EXPECT_EQ(shown, c.end != End::NotReady) << c.name;
        if (c.end == End::Closed) mediation->Close(c.format);
        if (c.end == End::FailedToDisplay) mediation->FailToDisplay(c.format);
        // The list ends with this iteration while the mediation lives on, so the pointer must not
        // be left set.
        mediation->heard = nullptr;
        EXPECT_EQ(heard, c.heard) << c.name;
    }
}

// The second failure in a row checks that the banner stays unavailable, and the last step that a
// later load brings it back. The mediation offers no banner readiness query of its own here, so
// the answer follows from the load reports.
TEST_F(ScriptedAds, ABannerIsAvailableFromALoadUntilAReloadFails) {
    struct Step {
        bool loads;
        bool available;
    };
    // The service reloads the banner by itself and reports each load.
    for (const Step step : {Step{true, true}, Step{false, false}, Step{false, false}, Step{true, true}}) {
        if (step.loads) mediation->Fill(AdFormat::Banner);
        else mediation->Fail(AdFormat::Banner, AdError::NoFill);
        EXPECT_EQ(Manager().IsBannerAvailable(), step.available) << (step.loads ? "after a load" : "after a failure");
    }
}

// ---- over the local mediation stand-in ---------------------------------------------------

TEST(MediatedAdsOffline, NoConnectionMarksTheNetworkBadUntilAnInterstitialLoads) {
    for (int offlineCode : {AdError::NoNetwork, AdError::NetworkError}) {
        SCOPED_TRACE(offlineCode);
        // Options and game are built anew for each error code, so the Bad state and the pending
        // retries of the first pass do not reach the second.
        Testing::AdsGameOptions options;
        options.offline = true;  // as `kestrun --offline`
        options.local = {{"adMediation", {{"offlineErrorCode", offlineCode}}}};
        Testing::AdsGame ads(options);
        ASSERT_TRUE(ads.Instantiate(Testing::SessionScene));
        auto* game = GameManager::instance.Get();
        ASSERT_TRUE(ads.RunUntil([] { return Manager().IsInitialized(); }, 2));

        // The rewarded load has to go first. Once the interstitial has failed the state is Bad,
        // and a rewarded failure that wrongly changed it could no longer be seen.
        Manager().LoadRewardedVideoAd();
        ads.t.Run(3);
        EXPECT_EQ(game->NetStatus(), NetworkStatus::Good) << "a rewarded failure leaves it";

        Manager().LoadInterstitialAd();
        ASSERT_TRUE(ads.RunUntil([&] { return game->NetStatus() == NetworkStatus::Bad; }, 3));

        // Nothing asks for a load after the connection returns. The retry scheduled by the failed
        // interstitial has to do it, and the limit of 10 leaves room for the first delays of 2 and
        // 4 seconds.
        ads.engine().SetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ASSERT_TRUE(ads.RunUntil([] { return Manager().IsInterstitialAdAvailable(); }, 10)) << "the retry loads it";
        EXPECT_EQ(game->NetStatus(), NetworkStatus::Good);
    }
}

// Notes what the rest of the game hears of a rewarded ad, in order.
class RewardEars {
public:
    // Listens on both reward notifications as well as on the show's start and end, so the list
    // shows whether a reward was given and where it fell between "shown" and "hidden".
    RewardEars() {
        Manager().RewardedAdsContinue.AddListener<&RewardEars::OnContinue>(this);
        Manager().RewardedForCount.AddListener<&RewardEars::OnCount>(this);
        Manager().RewardedAdDismissed.AddListener<&RewardEars::OnDismissed>(this);
        Kestrun::Signals::Get<Kestrun::FullscreenAdsShownEvent>().AddListener<&RewardEars::OnShown>(this);
        Kestrun::Signals::Get<Kestrun::FullscreenAdsHiddenEvent>().AddListener<&RewardEars::OnHidden>(this);
    }
    // Must mirror the constructor line by line, since these registrations too are held by the
    // address of this object.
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
        // Listeners receive the base type, so the placement has to be recovered by a cast. Any
        // other argument becomes "?", which fails the list comparison with a readable text instead
        // of dereferencing null.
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
    // The reward notifications are expected before "hidden" and "dismissed", so a listener to the
    // dismissal can already know whether the reward came. Closing early drops just those two
    // entries and leaves the rest in the same order.
    const Case cases[] = {
        {"watched to the end",
         false,
         {"shown", "continue ViewAdsToContinue : coins : 1", "count ViewAdsToContinue : coins : 1", "hidden",
          "dismissed"}},
        {"closed early", true, {"shown", "hidden", "dismissed"}},
    };
    for (const Case& c : cases) {
        Testing::AdsGameOptions options;
        // The ad lasts 2 seconds. The runs of 0.5 and 2 below add up to 2.5, enough for it to
        // finish by itself, while the early close comes at 0.5 with 1.5 still to go.
        options.local = {{"adMediation", {{"rewarded", {{"displaySeconds", 2.0}}}}}};
        Testing::AdsGame ads(options);
        ASSERT_TRUE(ads.Instantiate(Testing::SessionScene));
        ASSERT_TRUE(ads.RunUntil([] { return Manager().IsInitialized(); }, 2));
        Manager().LoadRewardedVideoAd();
        ASSERT_TRUE(ads.RunUntil([] { return Manager().IsRewardedVideoAvailable(); }, 5)) << c.name;

        // Created after the load, so only the show is heard, and declared after the game, so its
        // listeners are removed while the game still exists.
        RewardEars ears;
        ASSERT_TRUE(Manager().ShowAdsToContinue()) << c.name;
        ads.t.Run(0.5);
        if (c.closedEarly) ads.engine().Service<Services::IAdOverlay>()->RequestClose();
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
    // Kept only to compare addresses with the argument raised. It must not be read after that
    // argument has gone out of scope.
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
    void OnDispatch(const std::type_info& type, std::string_view instanceName,
                    std::span<const Engine::TraceArg>) override {
        // All twelve notifications share the type AdNotification, so the type name could not tell
        // them apart. The instance name is what the test relies on, with the type name as the
        // fallback for unnamed events.
        names.push_back(instanceName.empty() ? Engine::TraceTypeName(type) : std::string(instanceName));
    }
    void OnPreferenceWrite(std::string_view, const Engine::Json&) override {}
    std::vector<std::string> names;
};

TEST(AdManagerNotifications, EachRaiseReachesItsOwnListenersInTheOrderAdded) {
    using Raise = void (AAdManager::*)(const AdEventArgs&);
    // Pairs each raising method with the notification it should reach, both as pointers to
    // members, so that one loop can check every pair.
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
    // Both vectors are filled completely before any address is taken. A push_back after
    // registration could move the elements and leave the manager with dangling listeners.
    for (const Case& c : cases) {
        first.push_back({c.name, &log});
        second.push_back({std::string(c.name) + " again", &log});
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        (manager.*cases[i].notification).AddListener<&Ear::Hear>(&first[i]);
        (manager.*cases[i].notification).AddListener<&Ear::Hear>(&second[i]);
    }
    // Every ear is attached during every raise, so a method wired to the wrong notification would
    // put another name in the log.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        log.clear();
        traced->names.clear();
        const AdPlacement argument(AAdManager::ViewAdsToContinue, "coins", 3);
        (manager.*cases[i].raise)(argument);
        EXPECT_EQ(log, (std::vector<std::string>{first[i].name, second[i].name}));
        // A single name is expected although two listeners heard the event: the trace records the
        // dispatch and not each call.
        EXPECT_EQ(traced->names, std::vector<std::string>{cases[i].name}) << "a trace names it as itself";
        EXPECT_EQ(first[i].sender, &manager) << cases[i].name;
        // Comparing addresses shows that the listener got the very object that was raised and not
        // a copy cut down to the base type.
        EXPECT_EQ(first[i].argument, &argument) << cases[i].name;
    }
    // The ears are local to this test, so they have to be taken off the manager before the vectors
    // are destroyed.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        (manager.*cases[i].notification).RemoveListener<&Ear::Hear>(&first[i]);
        (manager.*cases[i].notification).RemoveListener<&Ear::Hear>(&second[i]);
    }
    log.clear();
    // The ears still exist at this point, so a listener that had not been removed would write to
    // the log and fail the check.
    manager.OnRewardedAdsContinue(AdEventArgs{});
    EXPECT_TRUE(log.empty()) << "removed by identity";
}

}  // namespace
}  // namespace Brindlo::Ads
