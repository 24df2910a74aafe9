/*
 * Turns app state changes and ad signals into calls on AppOpenAdsManager. The platform
 * subscription lasts from OnCreate to OnDestroy, while the signal subscriptions last only from
 * OnEnable to OnDisable. The loading screen decides which mode is asked for: a freshly loaded ad
 * is requested as a cold start while it is up, and a return to the foreground as an app switch
 * once it is gone.
 */
#include "Scripts/Ads/AoaLauncher.h"

#include "Scripts/Ads/AppOpenAdsManager.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Menu.h"

namespace Brindlo::Ads {

void AoaLauncher::Describe(Engine::TypeBuilder<AoaLauncher>& t) { t.Field("aoaMode", &AoaLauncher::aoaMode); }

void AoaLauncher::OnCreate() {
    auto* notifier = GetEngine().Service<Platform::IAppStateNotifier>();
    // Without a notifier no changes will be reported, so focus stands in for the state that
    // OnStart reads.
    if (!notifier) {
        lastAppState = GetEngine().HasFocus() ? Platform::AppState::Foreground : Platform::AppState::Background;
        return;
    }
    // Read before subscribing, so that a first report repeating this state is recognised as a
    // duplicate.
    lastAppState = notifier->State();
    Engine::Ref<AoaLauncher> self(this);
    appStateToken = notifier->Subscribe([self](Platform::AppState state) {
        if (self) self->OnAppStateChanged(state);
    });
}

void AoaLauncher::OnDestroy() {
    // Zero means nothing was subscribed, as when OnCreate found no notifier.
    if (appStateToken == 0) return;
    if (auto* notifier = GetEngine().Service<Platform::IAppStateNotifier>()) notifier->Unsubscribe(appStateToken);
    appStateToken = 0;
}

void AoaLauncher::OnEnable() {
    adsShownEvent = &Kestrun::Signals::Get<Kestrun::FullscreenAdsShownEvent>();
    subscriptions.Add<&AoaLauncher::OnFullscreenAdsShown>(*adsShownEvent, this);
    adsHiddenEvent = &Kestrun::Signals::Get<Kestrun::FullscreenAdsHiddenEvent>();
    subscriptions.Add<&AoaLauncher::OnFullscreenAdsHidden>(*adsHiddenEvent, this);
    appOpenAdLoadedEvent = &Kestrun::Signals::Get<AppOpenAdLoadedEvent>();
    subscriptions.Add<&AoaLauncher::OnAppOpenAdLoaded>(*appOpenAdLoadedEvent, this);
    appOpenAdDismissedEvent = &Kestrun::Signals::Get<AppOpenAdDismissedEvent>();
    subscriptions.Add<&AoaLauncher::OnAppOpenAdDismissed>(*appOpenAdDismissedEvent, this);
}

void AoaLauncher::OnDisable() {
    subscriptions.End();
}

void AoaLauncher::OnStart() {
    // Until this copy the manager's default mode is None, which matches neither a cold start nor
    // an app switch.
    AppOpenAdsManager::Instance().ConfigMode = aoaMode;
    // A launch in front of the player is the app's first coming to the foreground:
    // it counts one opening, whether or not the platform reports it.
    if (lastAppState == Platform::AppState::Foreground)
        if (auto* game = Kestrun::GameManager::instance.Get()) game->HandleAppOnForeground();
}

bool AoaLauncher::IsLoadingScreenUp() {
    auto* menu = Kestrun::Menu::instance.Get();
    return menu && !menu->IsLoadingFinished();
}

// Foreground, Foreground, Background, Foreground after a foreground launch counts one more opening
// here, for the last report only.
void AoaLauncher::OnAppStateChanged(Platform::AppState state) {
    // A platform that reports the launch itself repeats what the launch already counted.
    if (state == lastAppState) return;
    lastAppState = state;
    if (state != Platform::AppState::Foreground) return;
    // Counted before the request below, because ShouldShowAoa checks the number of openings.
    if (auto* game = Kestrun::GameManager::instance.Get()) game->HandleAppOnForeground();
    if (!IsLoadingScreenUp()) AppOpenAdsManager::Instance().ShowAoaIfAvailable(AppOpenAdsMode::AppSwitch);
}

void AoaLauncher::OnFullscreenAdsShown() { AppOpenAdsManager::Instance().SetOtherFullscreenAdShowing(true); }
void AoaLauncher::OnFullscreenAdsHidden() { AppOpenAdsManager::Instance().SetOtherFullscreenAdShowing(false); }

void AoaLauncher::OnAppOpenAdLoaded() {
    if (IsLoadingScreenUp()) AppOpenAdsManager::Instance().ShowAoaIfAvailable(AppOpenAdsMode::CoolStarts);
}

void AoaLauncher::OnAppOpenAdDismissed() {
    // The ad covered the loading screen, so its dismissal ends the loading; after an app switch ad
    // there is nothing to end.
    if (auto* menu = Kestrun::Menu::instance.Get(); menu && !menu->IsLoadingFinished()) menu->TerminateLoading();
}

}  // namespace Brindlo::Ads
