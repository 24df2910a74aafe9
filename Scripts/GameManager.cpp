/*
 * Keeps one persistent object for the session, loads the two stored records into memory and starts
 * the outside services. Creation claims the instance, begins ad initialisation and then reads the
 * records. The other services wait for the ad manager's initialized signal, which starts
 * attribution, analytics, social, the second ad network and app-open ads in turn. Changes are made
 * to the in-memory records first, and the save methods then write the whole record out.
 */
#include "Scripts/GameManager.h"

#include <climits>

#include "Scripts/Ads/AdManagerFactory.h"
#include "Scripts/Ads/AppOpenAdsManager.h"
#include "Scripts/Analytics/AnalyticsGateway.h"
#include "Scripts/Core/NuboLogger.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/Review/ReviewClient.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/Utils.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/attribution.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/services/social.h"

namespace Brindlo::Kestrun {

Engine::Ref<GameManager> GameManager::instance;

namespace {
// Pixels per world unit of a scene without a menu (the canvas scaler's default).
constexpr float DefaultPixelsPerUnit = 100;

// Without a configuration manager, the count comes from a default-constructed GameConfig, so a
// level record can still be built.
int ConfiguredLevelCount() {
    auto* config = GameConfigManager::Instance();
    return config ? config->GameConfig().levelCount : GameConfig{}.levelCount;
}

// The world is drawn at the menu canvas's reference pixels per unit, so the
// camera fits the background at that scale.
float MenuPixelsPerUnit() {
    // A missing menu, a missing scaler or a scale of zero or less falls back to 100, so the camera
    // size is never computed from a zero scale.
    const Menu* menu = Menu::instance.Get();
    const Engine::Ui::CanvasScaler* scaler = menu ? menu->canvasScaler.Get() : nullptr;
    return scaler && scaler->referencePixelsPerUnit > 0 ? scaler->referencePixelsPerUnit : DefaultPixelsPerUnit;
}

// Joins the problems into one log line. For "level" and the single problem "member current is
// missing" it gives "stored level record was damaged; repaired: member current is missing;".
void ReportRepaired(const char* record, const std::vector<std::string>& problems) {
    std::string text = std::string("stored ") + record + " record was damaged; repaired:";
    for (auto& p : problems) text += " " + p + ";";
    Engine::Log::Error(text);
}
}  // namespace

void GameManager::Describe(Engine::TypeBuilder<GameManager>& t) {
    t.Field("isTestApp", &GameManager::isTestApp).Field("isShowXMax", &GameManager::isShowXMax);
}

// A missing configuration counts as not production, and both the ad manager and analytics are
// started with that answer.
bool GameManager::IsProductionMode() const {
    auto* config = GameConfigManager::Instance();
    return config && config->GameConfig().runningMode == RunningMode::Production;
}

void GameManager::OnCreate() {
    Engine::Log::SetGameOutputEnabled(false);
    GetEngine().SetTargetFrameRate(60);
    // A second copy, for instance from a reloaded scene, marks itself before asking to be
    // destroyed. OnEnable and OnStart test that mark, so the copy neither subscribes to signals
    // nor touches the records held by the first one.
    if (instance && instance.Get() != this) {
        isDuplicate = true;
        GetScene().Destroy(Owner());
        return;
    }
    instance = this;
    Owner().MarkPersistent();
    currentState = GameState::SessionStart;
    InitAdManager();
    LoadUserData();
    LoadLevelData();
    lastTimeShowInters = 0;
    netStatus = NetworkStatus::Good;
}

void GameManager::OnDestroy() {
    // Only the registered object clears the reference; a duplicate being destroyed must leave the
    // live manager reachable.
    if (instance.Get() == this) instance = nullptr;
}

void GameManager::OnEnable() {
    if (isDuplicate) return;
    intersShowCompletedEvent = &Signals::Get<IntersShowCompletedEvent>();
    subscriptions.Add<&GameManager::SetLastTimeShowIntersAds>(*intersShowCompletedEvent, this);
    adManagerInitializedEvent = &Signals::Get<AdManagerInitializedEvent>();
    subscriptions.Add<&GameManager::OnAdManagerInitialized>(*adManagerInitializedEvent, this);
}

void GameManager::OnDisable() {
    // Ends both subscriptions made in OnEnable, so the signals no longer call into this object
    // while it is disabled.
    subscriptions.End();
}

void GameManager::OnStart() {
    if (isDuplicate) return;
    float size = Utils::CalculateOrthographicSize(Utils::GetCurrentScreenAspect(), MenuPixelsPerUnit());
    mainCameraOrthographicSize = Utils::Round(size, 1);
    reviewClient = GetComponent<ReviewClient>();
}

void GameManager::InitAdManager() { Ads::AdManagerFactory::GetAdManager().Init(IsProductionMode()); }

// Begins from defaults, and a first run stores them so that a record exists from then on. A
// damaged record is reported and written back at once, so the next load reads the mended text.
void GameManager::LoadUserData() {
    userData = UserData{};
    if (!SectionSettings::HasUserData()) {
        SectionSettings::SetUserData(userData.ToJson());
        return;
    }
    std::vector<std::string> problems;
    userData = UserData::FromJson(SectionSettings::GetUserData(), &problems);
    if (!problems.empty()) {
        ReportRepaired("user", problems);
        SaveUserData();
    }
}

// For 30 configured levels a first run stores count 30, current 0, lastProcessing 0 and lastWin
// -1. A record stored under another level count keeps that count here; LevelManager::Load compares
// it with the configuration later and lowers what points past the end.
void GameManager::LoadLevelData() {
    const int levelCount = ConfiguredLevelCount();
    levelData = LevelData(levelCount);
    if (!SectionSettings::HasLevelData()) {
        SectionSettings::SetLevelData(levelData.ToJson());
        return;
    }
    std::vector<std::string> problems;
    levelData = LevelData::FromJson(SectionSettings::GetLevelData(), levelCount, &problems);
    if (!problems.empty()) {
        ReportRepaired("level", problems);
        SaveLevelData();
    }
}

void GameManager::SaveLevelData() { SectionSettings::SetLevelData(levelData.ToJson()); }
void GameManager::SaveUserData() { SectionSettings::SetUserData(userData.ToJson()); }

// Runs when an interstitial has been shown to completion and stamps the engine's clock, not the
// calendar time.
void GameManager::SetLastTimeShowIntersAds() { lastTimeShowInters = GetEngine().Time().time; }

bool GameManager::HasWatchedStoryIntroOfLevel(int levelId) const { return SectionSettings::HasWatchedStory(levelId); }
void GameManager::SetWatchedStoryIntroOfLevel(int levelId) { SectionSettings::SetWatchedStory(levelId); }

void GameManager::HandleAppOnForeground() {
    IncreaseAppOpenCount();
    // Before the ad manager is ready this step is skipped, because the initialized signal leads to
    // InitSocialSdk anyway.
    if (Ads::AdManagerFactory::GetAdManager().IsInitialized()) InitSocialSdk();
}

void GameManager::IncreaseAppOpenCount() {
    if (userData.appOpenCount < INT_MAX) userData.appOpenCount += 1;  // a count that stops beats one that wraps
    SaveUserData();
}

void GameManager::SetIsFirstOpen(bool pFirstOpen) {
    userData.firstOpen = pFirstOpen;
    SaveUserData();
}

void GameManager::OnAdManagerInitialized() {
    InitThirdPartySdks();
    Utils::LoadShowCrossAdsConfig();
}

void GameManager::InitThirdPartySdks() {
    InitAttribution();
    Analytics::AnalyticsGateway::InitializeAnalytics(IsProductionMode());
    InitSocialSdk();
    if (auto* network = GetEngine().Service<Platform::ISecondAdNetwork>()) network->Initialize();
    Ads::AppOpenAdsManager::Instance().Initialize();
}

void GameManager::InitAttribution() {
    auto* attribution = GetEngine().Service<Platform::IAttribution>();
    if (!attribution) return;
    // Empty keys switch off attribution alone; InitThirdPartySdks carries on with the remaining
    // services.
    if (Utils::AttributionDevKey().empty() || Utils::AppleAppId().empty()) {
        Engine::Log::Warning("attribution is off: its keys are missing or malformed in the settings file");
        return;
    }
    // The handler and the customer id are set before Initialize and Start, so they are in place
    // for the first request. The callback tests its captured reference because the response may
    // arrive after this manager is gone.
    Engine::Ref<GameManager> self(this);
    attribution->SetRequestResponseHandler([self](int status, const std::string& error) {
        if (self) self->AttributionOnRequestResponse(status, error);
    });
    attribution->SetCustomerUserId(GetEngine().DeviceId());
    attribution->Initialize(Utils::AttributionDevKey(), Utils::AppleAppId());
    attribution->Start();
}

void GameManager::AttributionOnRequestResponse(int, const std::string&) {}

// Reached both from the initialized signal and from each return to the foreground. The first call
// initialises the platform and activates the app in the callback; once that is done, later calls
// activate it directly.
void GameManager::InitSocialSdk() {
    auto* social = GetEngine().Service<Platform::ISocialPlatform>();
    if (!social) return;
    if (social->IsInitialized()) {
        CallSocialApis();
        return;
    }
    Engine::Ref<GameManager> self(this);
    social->Initialize([self] {
        if (self) self->CallSocialApis();
    });
}

void GameManager::CallSocialApis() {
    if (auto* social = GetEngine().Service<Platform::ISocialPlatform>()) social->ActivateApp();
}

void GameManager::RequestInAppReview() {
    if (auto* client = reviewClient.Get()) client->StartRequestReview();
}

}  // namespace Brindlo::Kestrun
