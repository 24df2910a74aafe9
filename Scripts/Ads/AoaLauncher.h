#pragma once
// The scene's side of app-open ads: carries the configured mode, follows the app
// leaving and coming back and the mediated fullscreen ads, and asks the manager
// for an ad at a cold start (while the loading screen is up) and on a return.
// Each coming to the foreground counts an opening; a launch in front of the
// player counts as one, once.
#include "Scripts/Ads/AppOpenAdsMode.h"
#include "Scripts/Events/Subscriptions.h"
#include "platform/services/app_open_ads.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {
class FullscreenAdsShownEvent;
class FullscreenAdsHiddenEvent;
}  // namespace Brindlo::Kestrun

namespace Brindlo::Ads {

class AppOpenAdLoadedEvent;
class AppOpenAdDismissedEvent;

class AoaLauncher : public Engine::Component {
public:
    AppOpenAdsMode aoaMode = AppOpenAdsMode::None;

    void OnAppStateChanged(Platform::AppState state);
    void OnFullscreenAdsShown();
    void OnFullscreenAdsHidden();
    void OnAppOpenAdLoaded();
    void OnAppOpenAdDismissed();

    static void Describe(Engine::TypeBuilder<AoaLauncher>& t);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    // No menu means no loading screen.
    static bool IsLoadingScreenUp();

    Kestrun::FullscreenAdsShownEvent* adsShownEvent = nullptr;
    Kestrun::FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;
    AppOpenAdLoadedEvent* appOpenAdLoadedEvent = nullptr;
    AppOpenAdDismissedEvent* appOpenAdDismissedEvent = nullptr;
    int appStateToken = 0;
    // The app state last seen: at creation, then each change.
    Platform::AppState lastAppState = Platform::AppState::Background;

private:
    Kestrun::Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Ads
