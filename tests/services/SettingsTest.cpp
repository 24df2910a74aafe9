// The settings file: documented defaults, keys checked for their form, a bad key
// turning its service off, and no key's value ever in a message.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/engine/core/EngineOptions.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/app_open_ads.h"
#include "platform/services/attribution.h"
#include "services/local/LocalSettings.h"
#include "tests/services/ServiceHarness.h"

namespace Brindlo::Testing {
namespace {

using Services::LocalServiceSettings;

// Reads the bytes unchanged; a file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Ties the shipped file to the defaults in the code: changing one of the values compared here in
// one place and not the other fails the test.
TEST(Settings, TheShippedFileIsCleanAndItsLocalSectionSaysTheDefaults) {
    std::vector<std::string> problems;
    auto shipped = LocalServiceSettings::Parse(
        ReadFile(std::filesystem::path(KESTRUN_SOURCE_DIR) / "Resources" / LocalServiceSettings::PATH), &problems);
    // front() is evaluated only when the expectation fails, and then the list has an entry.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_FALSE(shipped.mediationSdkKey.empty());
    EXPECT_FALSE(shipped.appOpenUnitId.empty());
    EXPECT_FALSE(shipped.attributionDevKey.empty());
    // The file writes out every default; reading it must give what leaving it out gives.
    auto defaults = LocalServiceSettings::Parse(ValidKeys().dump(), nullptr);
    // Packs five fields into a vector, so one comparison covers them and a failure prints both
    // sets.
    auto json = [](const Services::FullscreenUnitSettings& f) {
        return std::vector<double>{f.fillRate, f.loadLatency, f.displaySeconds, f.displayFailRate, f.revenue};
    };
    EXPECT_EQ(json(shipped.adMediation.interstitial), json(defaults.adMediation.interstitial));
    EXPECT_EQ(json(shipped.adMediation.rewarded), json(defaults.adMediation.rewarded));
    EXPECT_EQ(shipped.adMediation.banner.refreshSeconds, defaults.adMediation.banner.refreshSeconds);
    EXPECT_EQ(shipped.adMediation.initLatency, defaults.adMediation.initLatency);
    EXPECT_EQ(shipped.appOpen.loadLatency, defaults.appOpen.loadLatency);
    EXPECT_EQ(shipped.appOpen.revenueMicros, defaults.appOpen.revenueMicros);
    EXPECT_EQ(shipped.remoteConfig.server, defaults.remoteConfig.server);
    EXPECT_EQ(shipped.review.overlaySeconds, defaults.review.overlaySeconds);
    EXPECT_EQ(shipped.notifications.language, defaults.notifications.language);
}

// Each case breaks one member and expects exactly one problem, starting with the member's path and
// a colon. The cases include a refused number, such as a fill rate of 1.5, a wrong type, such as 1
// where fail is a bool, misspelt names, which are reported rather than ignored, and a plain number
// in place of a whole section.
TEST(Settings, BadBehaviourValuesAreReportedAndKeepTheirDefault) {
    struct Case {
        nlohmann::json local;
        std::string member;
    };
    const Case cases[] = {
        {{{"adMediation", {{"interstitial", {{"fillRate", 1.5}}}}}}, "/local/adMediation/interstitial/fillRate"},
        {{{"adMediation", {{"offlineErrorCode", 204}}}}, "/local/adMediation/offlineErrorCode"},
        {{{"appOpen", {{"loadLatency", "soon"}}}}, "/local/appOpen/loadLatency"},
        {{{"analytics", {{"fail", 1}}}}, "/local/analytics/fail"},
        {{{"review", {{"overlaySecs", 3}}}}, "/local/review/overlaySecs"},
        {{{"notifcations", {}}}, "/local/notifcations"},
        {{{"remoteConfig", 3}}, "/local/remoteConfig"},
    };
    const LocalServiceSettings defaults;
    for (const auto& c : cases) {
        nlohmann::json text = ValidKeys();
        text["local"] = c.local;
        std::vector<std::string> problems;
        auto s = LocalServiceSettings::Parse(text.dump(), &problems);
        // Stops the test before problems[0] is read from a list that may be empty.
        ASSERT_EQ(problems.size(), 1u) << c.member;
        // rfind with position 0 can match only at the start, so a result of 0 means the message
        // begins with the path.
        EXPECT_EQ(problems[0].rfind(c.member + ":", 0), 0u) << problems[0];
        // These hold in every case: a broken member among the four keeps its default, and the
        // others were never set.
        EXPECT_EQ(s.adMediation.interstitial.fillRate, defaults.adMediation.interstitial.fillRate);
        EXPECT_EQ(s.adMediation.offlineErrorCode, defaults.adMediation.offlineErrorCode);
        EXPECT_EQ(s.appOpen.loadLatency, defaults.appOpen.loadLatency);
        EXPECT_EQ(s.analytics.fail, defaults.analytics.fail);
    }
}

// Which stand-in answers for a keyed service.
struct Answering {
    bool mediationLocal;
    bool appOpenLocal;
    bool attributionLocal;
    // Whether a loaded interstitial becomes ready; this can be false while mediation itself is
    // local, as with a bad unit id.
    bool interstitialServed;
};

TEST(Settings, AMalformedOrMissingKeyTurnsItsServiceOffWithoutShowingIt) {
    struct Case {
        const char* member;
        nlohmann::json value;  // null: left out
        Answering expect;
    };
    // Each case departs from the well-formed Keys in one way. The SDK key has 86 characters, so 85
    // is one short, and 85 plus an exclamation mark has the right length but a refused character.
    // The app-open id loses its slash, or has it one place early, giving 15 and 11 digits instead
    // of 16 and 10. An upper-case interstitial id stops only that ad, and a lower-case test device
    // id is reported but turns nothing off.
    const Case cases[] = {
        {"mediationSdkKey", std::string(85, 'k'), {false, true, true, false}},
        {"mediationSdkKey", std::string(85, 'k') + "!", {false, true, true, false}},
        {"mediationSdkKey", nullptr, {false, true, true, false}},
        {"interstitialUnitId", "00000000000000A1", {true, true, true, false}},
        {"appOpenUnitId", "ca-app-pub-0000000000000042-0000000042", {true, false, true, true}},
        {"appOpenUnitId", "ca-app-pub-000000000000004/20000000042", {true, false, true, true}},
        {"attributionDevKey", "TestDevKey00000000004-", {true, true, false, true}},
        {"appleAppId", 42, {true, true, false, true}},
        {"testDeviceId", "0123456789abcdef0123456789abcdef", {true, true, true, true}},
    };
    for (const auto& c : cases) {
        HarnessOptions o;
        if (c.value.is_null())
            o.keys.erase(c.member);
        else
            o.keys[c.member] = c.value;
        std::vector<std::string> problems;
        nlohmann::json text = o.keys;
        LocalServiceSettings::Parse(text.dump(), &problems);
        ASSERT_EQ(problems.size(), 1u) << c.member;
        EXPECT_EQ(problems[0].rfind(std::string("/") + c.member + ":", 0), 0u) << problems[0];
        // The case with the number 42 is skipped, since reading a JSON number as a string throws.
        if (c.value.is_string()) {
            EXPECT_EQ(problems[0].find(c.value.get<std::string>()), std::string::npos) << problems[0];
        }

        // The same through the engine's resources, as the game starts it: logged, value not shown.
        TempDir resources;
        // An ofstream does not create folders, so Settings must exist first. The temporary stream
        // closes at the end of its statement, so the file is complete before the engine is built.
        std::filesystem::create_directories(resources.Path() / "Settings");
        std::ofstream(resources.Path() / LocalServiceSettings::PATH) << text.dump();
        TempDir data;
        Engine::EngineOptions options;
        options.dataDir = data.Path();
        options.resourcesDir = resources.Path();
        Engine::Engine engine(options);
        // Capture has to begin before the services are installed, because that is when the
        // settings problems are logged.
        Engine::LogCapture log;
        auto services = Services::ProvideLocalServices(engine);
        EXPECT_TRUE(log.Contains(c.member)) << log.Text();
        for (auto& [key, value] : o.keys.items())
            if (value.is_string()) {
                EXPECT_FALSE(log.Contains(value.get<std::string>())) << key;
            }
        if (c.value.is_string()) {
            EXPECT_FALSE(log.Contains(c.value.get<std::string>()));
        }

        // The last member is a placeholder: whether the ad is served is known only after the load
        // below, and is compared there.
        Answering got{services.adMediation != nullptr, services.appOpenAds != nullptr, services.attribution != nullptr,
                      false};
        EXPECT_EQ(got.mediationLocal, c.expect.mediationLocal) << c.member;
        EXPECT_EQ(got.appOpenLocal, c.expect.appOpenLocal) << c.member;
        EXPECT_EQ(got.attributionLocal, c.expect.attributionLocal) << c.member;
        // Something answers in every case; an off service never fills.
        auto* ads = engine.Service<Platform::IAdMediation>();
        ASSERT_NE(ads, nullptr);
        ASSERT_NE(engine.Service<Platform::IAppOpenAds>(), nullptr);
        ASSERT_NE(engine.Service<Platform::IAttribution>(), nullptr);
        ads->SetSdkKey(Keys::SdkKey);
        ads->Initialize();
        // RunFor advances engine time; one second has to outlast the initialisation, and the three
        // below the load, in the cases that expect an ad.
        engine.RunFor(1.0);
        ads->LoadInterstitial(Keys::Interstitial);
        engine.RunFor(3.0);
        EXPECT_EQ(ads->IsInterstitialReady(Keys::Interstitial), c.expect.interstitialServed) << c.member;
        services.Flush();
    }
}

// The resources folder exists but is empty. Installing then logs the missing file and carries on,
// with null for the services that need a key.
TEST(Settings, AMissingFileLeavesTheKeyedServicesOff) {
    TempDir resources, data;
    Engine::EngineOptions options;
    options.dataDir = data.Path();
    options.resourcesDir = resources.Path();
    Engine::Engine engine(options);
    Engine::LogCapture log;
    auto services = Services::ProvideLocalServices(engine);
    EXPECT_TRUE(log.Contains("services.json not found"));
    EXPECT_EQ(services.adMediation, nullptr);
    EXPECT_EQ(services.appOpenAds, nullptr);
    EXPECT_EQ(services.attribution, nullptr);
    EXPECT_NE(services.analytics, nullptr);  // needs no key
}

}  // namespace
}  // namespace Brindlo::Testing
