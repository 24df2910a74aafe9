// The ad mediation stand-in as the game's ad manager meets it.
#include <gtest/gtest.h>

#include "platform/services/ad_mediation.h"
#include "services/Overlays.h"
#include "services/local/LocalAdMediation.h"
#include "tests/services/ServiceHarness.h"

namespace Brindlo::Testing {
namespace {

using Platform::AdError;
using Platform::AdFormat;

// The returned text is the first half of the names the recorder builds, so "inter" and "loaded"
// become "inter loaded". The tests compare those names as plain strings; changing a prefix here
// means changing the expectations too.
const char* FormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial: return "inter";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
        case AdFormat::AppOpen: return "aoa";
    }
    // Catches a value outside the four enumerators. Without it such a call would run off the end
    // of a function that must return a string.
    return "?";
}

// Turns each callback into one Heard entry holding a name, the frame, the thread, a number and a
// text, so a test can compare order and timing as data. The ad unit id is dropped, so two units of
// the same format would look alike here.
class Recorder : public Platform::IAdMediationListener {
public:
    explicit Recorder(Engine::Engine& engine) : engine_(engine) {}
    void OnSdkInitialized() override { Add("initialized"); }
    void OnAdLoaded(AdFormat f, const std::string&, const Platform::AdInfo&) override { Add(Name(f, "loaded")); }
    void OnAdLoadFailed(AdFormat f, const std::string&, const AdError& e) override { Add(Name(f, "load failed"), e.code); }
    void OnAdDisplayed(AdFormat f, const std::string&, const Platform::AdInfo&) override { Add(Name(f, "displayed")); }
    void OnAdDisplayFailed(AdFormat f, const std::string&, const AdError& e, const Platform::AdInfo&) override {
        Add(Name(f, "display failed"), e.code);
    }
    void OnAdHidden(AdFormat f, const std::string&, const Platform::AdInfo&) override { Add(Name(f, "hidden")); }
    void OnAdRevenuePaid(AdFormat f, const std::string&, const Platform::AdInfo& info) override {
        // The revenue goes in as text with the six decimals of std::to_string: 0.0025 is stored as
        // "0.002500". A test has to build its expected text the same way.
        Add(Name(f, "paid"), 0, std::to_string(info.revenue));
    }
    void OnRewardReceived(const std::string&, const Platform::AdReward& r, const Platform::AdInfo&) override {
        // The number field, an error code elsewhere, carries the reward amount here and the text
        // carries the label. The name has no format prefix, so tests look for plain "reward".
        Add("reward", r.amount, r.label);
    }

    // Grows for the recorder's whole life. Tests that index into it after a show clear it first,
    // so that entry 0 is the first callback of the show and not "initialized".
    std::vector<Heard> heard;
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& h : heard) out.push_back(h.what);
        return out;
    }
    bool Has(const std::string& what) const {
        for (auto& h : heard)
            if (h.what == what) return true;
        return false;
    }
    // Gives the first match, or null when the name was not heard, so callers wait for the name
    // with an ASSERT before they dereference. The pointer goes into the vector: a later callback
    // may reallocate it, so use it before running more frames.
    const Heard* Find(const std::string& what) const {
        for (auto& h : heard)
            if (h.what == what) return &h;
        return nullptr;
    }

private:
    static std::string Name(AdFormat f, const char* what) { return std::string(FormatName(f)) + " " + what; }
    void Add(std::string what, int code = 0, std::string detail = {}) {
        // Frame and thread are read while the callback runs, so they tell when and where the
        // service made the call, not when the test looked.
        heard.push_back({std::move(what), engine_.Time().frameCount, std::this_thread::get_id(), code, std::move(detail)});
    }
    Engine::Engine& engine_;
};

// A harness whose mediation has initialised, with a recording listener.
struct Mediation {
    // The listener goes in before Initialize so that "initialized" is heard as entry 0;
    // LoadOutcomes relies on that when it reads the load's answer from entry 1. The wait at the
    // end means that a test starts with a service that is up.
    explicit Mediation(HarnessOptions options = {}) : h(std::move(options)) {
        recorder = std::make_shared<Recorder>(h.engine());
        ads().SetListener(recorder);
        ads().SetSdkKey(Keys::SdkKey);
        ads().Initialize();
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor. If initialising times out, the failure is recorded and the test body still
        // runs.
        EXPECT_TRUE(h.RunUntil([&] { return ads().IsInitialized(); }));
    }
    Platform::IAdMediation& ads() { return h.Get<Platform::IAdMediation>(); }
    Services::IAdOverlay& overlay() { return h.Get<Services::IAdOverlay>(); }
    // Searches the whole history, so a name heard earlier satisfies it at once; clear the recorder
    // before waiting for a repeat. At 60 frames a second the default limit is about 28 minutes of
    // game time, and tests that expect a prompt answer pass a small one.
    bool RunUntilHeard(const std::string& what, int maxFrames = 100000) {
        return h.RunUntil([&] { return recorder->Has(what); }, maxFrames);
    }
    // Declared before the recorder, so the engine exists when the recorder takes its reference,
    // and this struct gives up its recorder before the harness is destroyed.
    ServiceHarness h;
    std::shared_ptr<Recorder> recorder;
};

TEST(AdMediation, LoadOutcomes) {
    struct Case {
        const char* name;
        double fillRate;
        bool offline;
        bool fail;
        // Filled in for all rows but of interest in the two offline ones: with -1009 the load
        // reports NoNetwork, with -1000 it reports NetworkError.
        int offlineCode;
        std::string expect;
        int code;
    };
    const Case cases[] = {
        {"always fills", 1.0, false, false, -1009, "inter loaded", 0},
        {"never fills", 0.0, false, false, -1009, "inter load failed", AdError::NoFill},
        {"offline: no network", 1.0, true, false, -1009, "inter load failed", AdError::NoNetwork},
        {"offline as a network error", 1.0, true, false, -1000, "inter load failed", AdError::NetworkError},
        {"switched to fail", 1.0, false, true, -1009, "inter load failed", AdError::NetworkError},
    };
    for (const auto& c : cases) {
        HarnessOptions o;
        o.offline = c.offline;
        o.local = {{"adMediation",
                    {{"fail", c.fail}, {"offlineErrorCode", c.offlineCode}, {"interstitial", {{"fillRate", c.fillRate}}}}}};
        Mediation m(o);
        m.ads().LoadInterstitial(Keys::Interstitial);
        // Waits for a count, not a name, so that success and failure share one loop: entry 0 is
        // "initialized" and entry 1 the answer to the load. The ASSERT keeps the reads of entry 1
        // below within the vector.
        ASSERT_TRUE(m.h.RunUntil([&] { return m.recorder->heard.size() >= 2; }, 1000)) << c.name;
        EXPECT_EQ(m.recorder->heard[1].what, c.expect) << c.name;
        EXPECT_EQ(m.recorder->heard[1].code, c.code) << c.name;
        // The ready flag has to agree with the callback: true in the row that loads, false in the
        // four that fail.
        EXPECT_EQ(m.ads().IsInterstitialReady(Keys::Interstitial), c.expect == "inter loaded") << c.name;
    }
}

TEST(AdMediation, GoingOfflineLaterFailsTheNextLoad) {
    Mediation m;
    // The network goes away after initialising succeeded, so this passes only if reachability is
    // looked at for the load and not just remembered from startup.
    m.h.engine().SetReachability(Engine::NetworkReachability::NotReachable);
    m.ads().LoadRewarded(Keys::Rewarded);
    ASSERT_TRUE(m.RunUntilHeard("rewarded load failed"));
    EXPECT_EQ(m.recorder->Find("rewarded load failed")->code, AdError::NoNetwork);
}

TEST(AdMediation, CallbacksArriveOnTheMainThreadAtTheFrameTheyAreDue) {
    HarnessOptions o;
    o.local = {{"adMediation", {{"initLatency", 0.25}, {"interstitial", {{"loadLatency", 1.0}}}}}};
    // Built by hand, because the Mediation helper runs frames until the service is up and this
    // test must ask for a load before that.
    ServiceHarness h(o);
    auto recorder = std::make_shared<Recorder>(h.engine());
    auto& ads = h.Get<Platform::IAdMediation>();
    ads.SetListener(recorder);
    ads.SetSdkKey(Keys::SdkKey);
    ads.Initialize();
    ads.LoadInterstitial(Keys::Interstitial);  // asked for before the service is up: it waits for it
    // Two seconds are 120 frames, enough to pass both due frames, 15 and 75.
    h.Run(2.0);
    ASSERT_EQ(recorder->Names(), (std::vector<std::string>{"initialized", "inter loaded"}));
    // 0.25 s at 60 fps is frame 15; the load starts there and takes 1 s: 60 frames more.
    EXPECT_EQ(recorder->heard[0].frame, 15u);
    EXPECT_EQ(recorder->heard[1].frame, 75u);
    for (auto& heard : recorder->heard) EXPECT_EQ(heard.thread, std::this_thread::get_id()) << heard;
}

// A scripted session: loads, shows and closes driven by what the listener hears.
std::vector<Heard> Session(std::uint64_t seed) {
    HarnessOptions o;
    o.seed = seed;
    // Fill rates of one half make the outcome of loads depend on the seed, and the differing
    // latencies and display times let the callbacks of the three formats interleave.
    o.local = {{"adMediation",
                {{"interstitial", {{"fillRate", 0.5}, {"loadLatency", 0.7}, {"displaySeconds", 1.3}}},
                 {"rewarded", {{"fillRate", 0.5}, {"loadLatency", 1.1}, {"displaySeconds", 2.0}}},
                 {"banner", {{"fillRate", 0.5}, {"refreshSeconds", 2.5}}}}}};
    Mediation m(o);
    m.ads().CreateBanner(Keys::Banner, Platform::BannerPosition::BottomCenter);
    m.ads().ShowBanner(Keys::Banner);
    // 1200 frames are 20 seconds at 60 frames a second, room for several loads, shows and banner
    // refreshes.
    for (int frame = 0; frame < 1200; ++frame) {
        // Asked again on each frame until the ad is ready, so the session also covers repeated
        // requests for a unit whose load has not finished.
        if (!m.ads().IsInterstitialReady(Keys::Interstitial)) m.ads().LoadInterstitial(Keys::Interstitial);
        if (!m.ads().IsRewardedReady(Keys::Rewarded)) m.ads().LoadRewarded(Keys::Rewarded);
        if (!m.overlay().Fullscreen()) {
            // An interstitial gets its turn on frames divisible by three; otherwise a ready
            // rewarded ad is shown. With both ready, frame 4 shows the rewarded ad and frame 6 the
            // interstitial. With just the interstitial ready, frame 4 shows nothing and it waits
            // for frame 6.
            if (frame % 3 == 0 && m.ads().IsInterstitialReady(Keys::Interstitial))
                m.ads().ShowInterstitial(Keys::Interstitial);
            else if (m.ads().IsRewardedReady(Keys::Rewarded))
                m.ads().ShowRewarded(Keys::Rewarded);
        }
        // Runs last, so the loads and shows asked for in this pass are in place before the next
        // pass looks at readiness and the overlay.
        m.h.Frame();
    }
    return m.recorder->heard;
}

TEST(AdMediation, TheSameSeedReplaysTheSameCallbacksAtTheSameFrames) {
    auto first = Session(11);
    auto second = Session(11);
    // Guards the comparison below: two sessions in which nothing happened would be equal too.
    EXPECT_GT(first.size(), 40u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, Session(12));  // the seed is what decides
}

TEST(AdMediation, AnInterstitialIsOnScreenForItsTimeThenHidden) {
    HarnessOptions o;
    o.local = {{"adMediation", {{"interstitial", {{"displaySeconds", 2.0}}}}}};
    Mediation m(o);
    m.ads().LoadInterstitial(Keys::Interstitial);
    ASSERT_TRUE(m.RunUntilHeard("inter loaded"));
    m.recorder->heard.clear();
    // Taken before the show with no frame in between, so the offsets below count from the frame
    // the show was asked for in.
    const auto shownAt = m.h.FrameCount();
    m.ads().ShowInterstitial(Keys::Interstitial);
    EXPECT_FALSE(m.ads().IsInterstitialReady(Keys::Interstitial));  // an ad is shown once
    // The overlay is up as soon as the show returns, while the "inter displayed" callback arrives
    // one frame later.
    auto view = m.overlay().Fullscreen();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->format, AdFormat::Interstitial);
    EXPECT_EQ(view->adUnitId, Keys::Interstitial);
    // No frame has run, so the full two seconds must be left and the tolerance can be tiny. The
    // check after one second allows more, for the rounding of sixty added frame steps.
    EXPECT_NEAR(view->remainingSeconds, 2.0, 1e-9);
    m.h.Run(1.0);
    EXPECT_NEAR(m.overlay().Fullscreen()->remainingSeconds, 1.0, 1e-3);
    ASSERT_TRUE(m.RunUntilHeard("inter hidden"));
    EXPECT_EQ(m.recorder->Names(), (std::vector<std::string>{"inter displayed", "inter paid", "inter hidden"}));
    EXPECT_EQ(m.recorder->heard[0].frame, shownAt + 1);
    // Two seconds at 60 frames a second are 120 frames, counted from the show itself and not from
    // the "displayed" callback at frame 1.
    EXPECT_EQ(m.recorder->heard[2].frame, shownAt + 120);
    EXPECT_EQ(m.recorder->heard[1].detail, std::to_string(0.0025));
    EXPECT_FALSE(m.overlay().Fullscreen());
}

TEST(AdMediation, AClosedInterstitialIsHiddenAtTheNextFrame) {
    Mediation m;
    m.ads().LoadInterstitial(Keys::Interstitial);
    ASSERT_TRUE(m.RunUntilHeard("inter loaded"));
    m.ads().ShowInterstitial(Keys::Interstitial);
    // One frame lets the ad get properly on screen first; the close then ends a running ad instead
    // of meeting the show in the same frame.
    m.h.Frame();
    m.overlay().RequestClose();
    const auto closedAt = m.h.FrameCount();
    ASSERT_TRUE(m.RunUntilHeard("inter hidden"));
    // The close ends the ad at the very next frame instead of letting the rest of its display time
    // run out.
    EXPECT_EQ(m.recorder->Find("inter hidden")->frame, closedAt + 1);
    EXPECT_FALSE(m.overlay().Fullscreen());
}

TEST(AdMediation, ARewardedAdGrantsItsRewardOnlyAfterItsFullTime) {
    HarnessOptions o;
    o.local = {{"adMediation", {{"rewarded", {{"displaySeconds", 3.0}}}, {"rewardLabel", "gems"}, {"rewardAmount", 5}}}};
    // The same ad is left to finish in the first pass and closed by the player in the second, with
    // a new harness for each so that nothing carries over.
    for (bool closeEarly : {false, true}) {
        Mediation m(o);
        m.ads().LoadRewarded(Keys::Rewarded);
        ASSERT_TRUE(m.RunUntilHeard("rewarded loaded"));
        m.recorder->heard.clear();
        const auto shownAt = m.h.FrameCount();
        m.ads().ShowRewarded(Keys::Rewarded);
        // 2.9 seconds are 174 frames, six short of the 180 the ad needs. Closing at this point
        // shows that nearly finishing earns nothing.
        m.h.Run(2.9);
        EXPECT_FALSE(m.recorder->Has("reward"));
        if (closeEarly) m.overlay().RequestClose();
        ASSERT_TRUE(m.RunUntilHeard("rewarded hidden"));
        if (closeEarly) {
            EXPECT_FALSE(m.recorder->Has("reward"));
        } else {
            const Heard* reward = m.recorder->Find("reward");
            ASSERT_TRUE(reward);
            // Three seconds at 60 frames a second: the reward comes on the frame at which the full
            // time is reached.
            EXPECT_EQ(reward->frame, shownAt + 180);
            EXPECT_EQ(reward->detail, "gems");
            EXPECT_EQ(reward->code, 5);
            EXPECT_EQ(m.recorder->Names().back(), "rewarded hidden");  // the reward comes first
        }
    }
}

TEST(AdMediation, ShowsThatCannotHappenReportADisplayFailure) {
    struct Case {
        const char* name;
        bool load;
        double displayFailRate;
        // Puts a rewarded ad on screen first. The display failure rate is set for interstitials
        // alone, so it does not touch that ad.
        bool otherAdUp;
        int code;
    };
    const Case cases[] = {
        {"nothing loaded", false, 0.0, false, AdError::NotReady},
        {"the ad fails to display", true, 1.0, false, AdError::DisplayFailed},
        {"another fullscreen ad is up", true, 0.0, true, AdError::AlreadyShowing},
    };
    for (const auto& c : cases) {
        HarnessOptions o;
        o.local = {{"adMediation", {{"interstitial", {{"displayFailRate", c.displayFailRate}}}}}};
        Mediation m(o);
        if (c.load) {
            m.ads().LoadInterstitial(Keys::Interstitial);
            ASSERT_TRUE(m.RunUntilHeard("inter loaded")) << c.name;
        }
        if (c.otherAdUp) {
            m.ads().LoadRewarded(Keys::Rewarded);
            ASSERT_TRUE(m.RunUntilHeard("rewarded loaded")) << c.name;
            m.ads().ShowRewarded(Keys::Rewarded);
        }
        m.ads().ShowInterstitial(Keys::Interstitial);
        // Ten frames are allowed, because a refused show has to be reported promptly; a game
        // waiting for an answer would otherwise hang on it.
        ASSERT_TRUE(m.RunUntilHeard("inter display failed", 10)) << c.name;
        EXPECT_EQ(m.recorder->Find("inter display failed")->code, c.code) << c.name;
        // A failed show ends with its failure and must not have reported a hidden ad by then as
        // well, or a listener would finish the same show twice.
        EXPECT_FALSE(m.recorder->Has("inter hidden")) << c.name;
        // Left out for the third row, where the rewarded ad rightly still holds the screen.
        if (!c.otherAdUp) {
            EXPECT_FALSE(m.overlay().Fullscreen()) << c.name;
        }
    }
}

TEST(AdMediation, BannerLayoutAtTheBottomCentreOnceLoaded) {
    struct Case {
        int width, height;
        // At 0 the scale follows from the screen width, here width / 360: 720 pixels give 2, so a
        // banner of 50 dp is 100 pixels high and starts at 1280 - 100 = 1180. The last row sets
        // 2.75 itself: 50 x 2.75 = 137.5, and 2340 - 137.5 = 2202.5.
        double dpScale;
        Engine::Rect expect;
    };
    const Case cases[] = {
        {1080, 1920, 0.0, {0, 1770, 1080, 150}},  // 360 dp wide: 3 px per dp
        {720, 1280, 0.0, {0, 1180, 720, 100}},
        {1080, 2340, 2.75, {0, 2202.5f, 1080, 137.5f}},
    };
    for (const auto& c : cases) {
        HarnessOptions o;
        o.screenWidth = c.width;
        o.screenHeight = c.height;
        o.local = {{"adMediation", {{"banner", {{"dpScale", c.dpScale}}}}}};
        Mediation m(o);
        m.ads().CreateBanner(Keys::Banner, Platform::BannerPosition::BottomCenter);
        // A width of zero or less means that there is no layout. The check accepts both, so
        // callers should test for that and not for one particular value.
        EXPECT_LE(m.ads().GetBannerLayout(Keys::Banner).width, 0);  // nothing until it has loaded
        ASSERT_TRUE(m.RunUntilHeard("banner loaded"));
        EXPECT_EQ(m.ads().GetBannerLayout(Keys::Banner), c.expect) << c.width << "x" << c.height;
        EXPECT_LE(m.ads().GetBannerLayout("0000000000000000").width, 0);
    }
}

TEST(AdMediation, TheBannerPaysWhenShownAndOnEachRefreshWhileShown) {
    HarnessOptions o;
    o.local = {{"adMediation", {{"banner", {{"refreshSeconds", 10.0}}}}}};
    Mediation m(o);
    auto& ads = m.ads();
    ads.CreateBanner(Keys::Banner, Platform::BannerPosition::BottomCenter);
    ads.SetBannerBackgroundColor(Keys::Banner, {0.5f, 0.5f, 0.5f, 1});
    ads.SetBannerExtraParameter(Keys::Banner, "adaptive_banner", "false");
    ASSERT_TRUE(m.RunUntilHeard("banner loaded"));
    // Loading alone earns nothing; the first payment needs the banner to be shown.
    EXPECT_FALSE(m.recorder->Has("banner paid"));
    EXPECT_FALSE(m.overlay().Banner());  // loaded but not shown
    ads.ShowBanner(Keys::Banner);
    // 25 seconds take in the refreshes at about 10 and 20 seconds and stop before the one at 30.
    // That makes three loads, the first and two refreshes, and three payments.
    m.h.Run(25);
    auto banner = m.overlay().Banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->background, (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(m.h.services().adMediation->BannerExtraParameter("adaptive_banner"), "false");
    auto names = m.recorder->Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "banner loaded"), 3);
    EXPECT_EQ(std::count(names.begin(), names.end(), "banner paid"), 3);  // the show, then two refreshes
    ads.HideBanner(Keys::Banner);
    // Checked without running a frame: hiding takes the banner off the overlay at once.
    EXPECT_FALSE(m.overlay().Banner());
}

TEST(AdMediation, AWrongSdkKeyNeverInitialisesAndIsNotLogged) {
    ServiceHarness h;
    auto recorder = std::make_shared<Recorder>(h.engine());
    auto& ads = h.Get<Platform::IAdMediation>();
    ads.SetListener(recorder);
    // A long run of one letter that no log message would contain by chance, so finding it in the
    // log can only mean that the key was printed.
    const std::string wrong(86, 'w');
    // Starts capturing before the key is handed over, so that messages from both SetSdkKey and
    // Initialize are seen.
    Engine::LogCapture log;
    ads.SetSdkKey(wrong);
    ads.Initialize();
    h.Run(5);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(recorder->heard.empty());
    // The log has to say that the key is the problem, yet show neither the key given nor the one
    // expected.
    EXPECT_TRUE(log.Contains("SDK key"));
    EXPECT_FALSE(log.Contains(wrong));
    EXPECT_FALSE(log.Contains(Keys::SdkKey));
}

TEST(AdMediation, AnUnknownUnitFailsToLoad) {
    Mediation m;
    m.ads().LoadInterstitial("ffffffffffffffff");
    // Mediation has already initialised the service, so the request is not waiting for it and the
    // refusal must come within five frames.
    ASSERT_TRUE(m.RunUntilHeard("inter load failed", 5));
    EXPECT_EQ(m.recorder->Find("inter load failed")->code, AdError::Unspecified);
}

TEST(SecondAdNetwork, RecordsItsDataProcessingOptions) {
    ServiceHarness h;
    auto& network = h.Get<Platform::ISecondAdNetwork>();
    network.Initialize();
    network.SetDataProcessingOptions({});
    ASSERT_TRUE(h.services().secondAdNetwork->IsInitialized());
    // Options that were set but are empty must differ from options never set, so the holder is
    // tested first and its content after. The ASSERT also guards the dereference below.
    ASSERT_TRUE(h.services().secondAdNetwork->DataProcessingOptions());
    EXPECT_TRUE(h.services().secondAdNetwork->DataProcessingOptions()->empty());
}

}  // namespace
}  // namespace Brindlo::Testing
