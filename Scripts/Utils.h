#pragma once
// Layout constants and helpers shared across the game.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace Brindlo::Kestrun {

class Utils {
public:
    static constexpr float ASPECT_RATIO_FULL_HD = 0.56f;
    static constexpr float ASPECT_RATIO_LONG_DEVICE = 0.5f;
    static constexpr float MIN_SUPPORT_RATIO = 9.0f / 19.0f;
    static constexpr int MAX_BACKGROUND_WIDTH = 1080;
    static constexpr int MAX_BACKGROUND_HEIGHT = 2280;
    static constexpr int CHOOSE_STAGE_OPTION_POS_Y = 250;
    static constexpr int START_TEXT_POS_Y = 300;
    static constexpr int CHOOSE_STAGE_OPTION_GAP_Y_BOLD = 20;
    static constexpr int CHOOSE_STAGE_OPTION_GAP_Y_HD = 30;
    static constexpr int CHOOSE_STAGE_OPTION_GAP_Y_LONG = 50;
    static constexpr int CHOOSE_STAGE_OPTION_GAP_Y_SUPER_LONG = 80;
    static constexpr int STORY_STAGE_ID = 99;
    static constexpr int INIT_STAGE_ID = -1;
    static constexpr const char* ZERAZ_SKIN_NAME = "Zeraz";
    static constexpr const char* GIRL_SKIN_NAME = "Girl";
    static constexpr float LOADING_TIME = 2.8f;
    static constexpr float CHOOSE_OPTION_SMALL_COEFFICIENT = 0.92f;
    static constexpr float CHOOSE_OPTION_BIG_COEFFICIENT = 1.07f;
    static constexpr int MIN_LEVEL_SHOW_CROSS_ADS = 40;

    // Service keys come from the settings file (empty when absent or malformed).
    static const std::string& AttributionDevKey();
    static const std::string& AppleAppId();

    // Switches of the running engine's session, off until set.
    static bool& SHOW_LOCAL_INTERSTITIAL();
    static bool& has_show_cross_ads_button();

    static float GetCurrentScreenAspect();
    // Rounds half to even, as the layout rules expect (2.5 -> 2, 3.5 -> 4).
    static float Round(float value, int digits);
    static float CalculateOrthographicSize(float screenAspect, float ppu);
    static float GetBannerOptionsGapY();
    // Gap for a given (already rounded) aspect; GetBannerOptionsGapY uses the screen's.
    static float BannerOptionsGapYForAspect(float aspect);
    // Whether the level's file is there at all (the one after the last shipped level is not).
    static bool HasLevelTemplate(int levelId);
    // The template of "LevelNormal/Level<levelId + 1>" whose root carries a
    // LevelController, or null. A level that is not there is simply none (asking
    // for the level after the last is how callers learn there is none); one that
    // is there but broken is also logged as a content error.
    static std::shared_ptr<const Engine::ObjectTemplate> LoadLevelTemplate(int levelId);
    // Has the level's template read on a worker, for a LoadLevelTemplate a while later.
    static void PrefetchLevelTemplate(int levelId);
    // The level's template is still being read: loading it now would wait.
    static bool IsLevelTemplateBeingRead(int levelId);
    static std::string LevelTemplatePath(int levelId);

    // A shuffled copy (Fisher-Yates) drawn from the engine's random source, so
    // every stage gets its own order and a seeded run repeats exactly.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& sequence) {
        std::vector<T> list = sequence;
        for (std::size_t k = list.size(); k >= 2; --k) std::swap(list[RandomIndex(k)], list[k - 1]);
        return list;
    }
    // A whole number in [0, count) from the engine's random source.
    static std::size_t RandomIndex(std::size_t count);
    template <class T>
    static std::vector<Engine::Ref<T>> NoNulls(const std::vector<Engine::Ref<T>>& sequence) {
        std::vector<Engine::Ref<T>> out;
        for (auto& r : sequence)
            if (r) out.push_back(r);
        return out;
    }

    static void LoadShowCrossAdsConfig();
    static bool HAS_SHOW_CROSS_ADS_BUTTON();
    static bool IsIOS145AndAbove() { return false; }
};

}  // namespace Brindlo::Kestrun
