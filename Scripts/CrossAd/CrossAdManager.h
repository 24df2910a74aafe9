#pragma once
// Owns the promoted games (the authored defaults, or those of a promotion list
// string once their icons are fetched), the promotion button, the creative level
// templates and the overlay shown while a creative level plays. One per process:
// it survives scene loads and a later duplicate removes itself.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/CrossAd/CrossAdItem.h"
#include "platform/engine.h"

namespace Brindlo::Engine::Ui {
class RectTransform;
}

namespace Brindlo::Ads {

class CrossAdItemButton;

class CrossAdManager : public Engine::Component {
public:
    static Engine::Ref<CrossAdManager> instance;
    static constexpr float IconWaitSeconds = 15.0f;        // real seconds one icon may take before the default is used
    static constexpr float RemoteListCheckSeconds = 2.0f;  // how often the remote list is looked for until it arrives

    std::vector<std::string> listLevelCreativeGO;  // resource paths of the creative level templates
    Engine::Ref<CrossAdItemButton> crossAdsButton;
    Engine::Ref<Engine::SceneObject> crossAdsButtonTrans;
    Engine::Ref<Engine::SceneObject> intersUI;
    Engine::Ref<Engine::Ui::RectTransform> topPanelRect;
    std::string defaultTexture;  // sprite used when an icon cannot be downloaded
    std::vector<CrossAdItem> defaultCrossAdItems;
    std::string pellorStoreId;  // Android store id of the game the creative levels promote by default

    bool initOk = false;
    std::vector<CrossAdItem> listCrossAdItems;

    CrossAdItem GetRandomCrossAd() const;
    CrossAdItem GetOnceCrossAd() const;
    const std::vector<CrossAdItem>& GetAllCrossAds() const;
    // A creative level template at random, or null when none is listed or it does not load.
    std::shared_ptr<const Engine::ObjectTemplate> GetRandomCreativeLevelGO();
    void InitOnceCrossAds();
    void InitTransform(Engine::SceneObject* parentTrans);
    void ShowIntersUI(bool isShow);
    bool IsIntersUIShown() const;
    void OnOpenPellorInStore();
    // Reads a promotion list string; accepted records join listCrossAdItems and
    // their icons are fetched before they replace the defaults.
    void Init(const std::string& crossAdsStr);

    // Opens the store page of a promoted game and reports the click; a refused or
    // malformed address is only logged.
    static void OpenStorePage(const std::string& androidId);

    static void Describe(Engine::TypeBuilder<CrossAdManager>& t);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    const std::vector<CrossAdItem>& ChoiceList() const;
    void CheckRemoteList();
    Engine::Routine FetchIcons();
    bool duplicate_ = false;
    bool remoteListRead_ = false;
    bool fetchingIcons_ = false;
};

}  // namespace Brindlo::Ads
