/*
 * Gathers helpers for screen layout, level templates, random indices and the cross-ads button. For
 * the layout, the screen aspect is rounded to two digits and then matched to a gap. The level
 * functions share LevelTemplatePath for the file name. The ad switches live in the engine's
 * session, where LoadShowCrossAdsConfig writes the one that HAS_SHOW_CROSS_ADS_BUTTON reads.
 */
#include "Scripts/Utils.h"

#include <algorithm>
#include <cmath>

#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameConfig/RemoteConfigsManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/ObjTag.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Kestrun {

namespace {
struct UtilsSession {
    bool showLocalInterstitial = false;
    bool hasShowCrossAdsButton = false;
};
UtilsSession& Session() { return Engine::Engine::Instance().Session<UtilsSession>(); }

// A static string, so the key getters can return a reference that outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

bool& Utils::SHOW_LOCAL_INTERSTITIAL() { return Session().showLocalInterstitial; }
bool& Utils::has_show_cross_ads_button() { return Session().hasShowCrossAdsButton; }

const std::string& Utils::AttributionDevKey() {
    auto* config = GameConfigManager::Instance();
    return config ? config->Services().attributionDevKey : Empty();
}

const std::string& Utils::AppleAppId() {
    auto* config = GameConfigManager::Instance();
    return config ? config->Services().appleAppId : Empty();
}

float Utils::GetCurrentScreenAspect() {
    Engine::Engine& engine = Engine::Engine::Instance();
    if (auto* camera = Engine::Camera::Main(engine.GetScene())) return Round(camera->Aspect(), 2);
    return Round(static_cast<float>(engine.ScreenWidth()) / static_cast<float>(engine.ScreenHeight()), 2);
}

float Utils::Round(float value, int digits) {
    float m = std::pow(10.0f, static_cast<float>(digits));
    return std::nearbyint(value * m) / m;  // the default rounding mode is half to even
}

float Utils::CalculateOrthographicSize(float screenAspect, float ppu) {
    // The smaller limit keeps the view inside the background both ways. With ppu 100, aspect 0.5
    // gives 10.8 from the width and 11.4 from the height, so 10.8; aspect 0.45 gives 12 and 11.4,
    // so 11.4.
    return std::min(static_cast<float>(MAX_BACKGROUND_WIDTH) / (2 * ppu * screenAspect),
                    static_cast<float>(MAX_BACKGROUND_HEIGHT) / (2 * ppu));
}

float Utils::BannerOptionsGapYForAspect(float a) {
    // The tests run from narrow to wide, and the equality relies on a value from Round: 1080 by
    // 1920 is 0.5625, which becomes 0.56 and gives 30, while the raw value would fall through to
    // 20.
    if (a <= ASPECT_RATIO_LONG_DEVICE) return CHOOSE_STAGE_OPTION_GAP_Y_SUPER_LONG;
    if (a < ASPECT_RATIO_FULL_HD) return CHOOSE_STAGE_OPTION_GAP_Y_LONG;
    if (a == ASPECT_RATIO_FULL_HD) return CHOOSE_STAGE_OPTION_GAP_Y_HD;
    return CHOOSE_STAGE_OPTION_GAP_Y_BOLD;
}

float Utils::GetBannerOptionsGapY() { return BannerOptionsGapYForAspect(GetCurrentScreenAspect()); }

std::size_t Utils::RandomIndex(std::size_t count) {
    return static_cast<std::size_t>(Engine::Engine::Instance().Rng().Range(0, static_cast<int>(count)));
}

// Ids count from 0 and file names from 1, so id 0 leads to a name ending in 1. Exists is asked
// with ".json" added; loading takes the path without it.
std::string Utils::LevelTemplatePath(int levelId) { return ObjTag::LevelPath + std::to_string(levelId + 1); }

bool Utils::HasLevelTemplate(int levelId) {
    return levelId >= 0 && Engine::Engine::Instance().GetResources().Exists(LevelTemplatePath(levelId) + ".json");
}

std::shared_ptr<const Engine::ObjectTemplate> Utils::LoadLevelTemplate(int levelId) {
    auto& resources = Engine::Engine::Instance().GetResources();
    // The level after the last one is not there: an answer, not a content fault.
    if (!resources.Exists(LevelTemplatePath(levelId) + ".json")) return nullptr;
    auto levelTemplate = resources.LoadTemplate(LevelTemplatePath(levelId));
    // A file whose root lacks a LevelController gives null as well, so callers cannot tell it from
    // a missing level.
    if (!levelTemplate || !levelTemplate->RootHasComponent("LevelController")) return nullptr;
    return levelTemplate;
}

void Utils::PrefetchLevelTemplate(int levelId) {
    auto& resources = Engine::Engine::Instance().GetResources();
    if (levelId >= 0 && resources.Exists(LevelTemplatePath(levelId) + ".json"))
        resources.Prefetch(LevelTemplatePath(levelId));
}

bool Utils::IsLevelTemplateBeingRead(int levelId) {
    return levelId >= 0 && Engine::Engine::Instance().GetResources().IsBeingRead(LevelTemplatePath(levelId));
}

void Utils::LoadShowCrossAdsConfig() {
    // Only the value 1 turns the switch on.
    has_show_cross_ads_button() = Config::RemoteConfigsManager::Instance().showCrossAdsButton == 1;
}

bool Utils::HAS_SHOW_CROSS_ADS_BUTTON() {
    GameManager* game = GameManager::instance.Get();
    // `lastWin` has to be at least 39, and without a game manager the answer is false.
    return has_show_cross_ads_button() && game && game->levelData.lastWin > 38;
}

}  // namespace Brindlo::Kestrun
