/*
 * Simulates an ad service: a load becomes a delayed fill-or-fail answer, and a show becomes a
 * timed claim on the shared ad stage. Requests go through the courier, whose callbacks hold only
 * weak pointers, so answers that arrive after the service is gone are dropped. Work asked for
 * before initialisation ends is queued and then run in order. Each fullscreen showing is known by
 * its stage token, and a late timer or close request carrying an old token does nothing. The
 * banner instead refreshes itself on a timer, and the stage pulls its view through a callback. A
 * small second network at the end only records what it is told.
 */
#include "services/local/LocalAdMediation.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "services/local/AdStage.h"
#include "services/local/Courier.h"
#include "services/local/EventStore.h"

namespace Brindlo::Services {

using Platform::AdError;
using Platform::AdFormat;
using Platform::IAdMediationListener;

// The random stream is shared because the worker's jobs hold it too and may outlive this object.
// Its seed is the engine's, so the draws follow the engine's seed.
LocalAdMediation::LocalAdMediation(Engine::Engine& engine, std::shared_ptr<Courier> courier,
                                   std::shared_ptr<AdStage> stage, const LocalServiceSettings& settings)
    : engine_(engine),
      courier_(std::move(courier)),
      stage_(std::move(stage)),
      settings_(settings.adMediation),
      sdkKey_(settings.mediationSdkKey),
      bannerUnitId_(settings.bannerUnitId),
      random_(std::make_shared<RandomStream>(engine.Rng().Seed(), "ad_mediation")) {
    // Units are keyed by format, so there is one per format at most. They are added only here,
    // which keeps the pointers handed out by FindUnit valid for the object's life.
    auto add = [&](AdFormat format, const std::string& id, const FullscreenUnitSettings& unitSettings) {
        if (id.empty()) return;  // not configured: not served
        Unit& u = units_[format];
        u.format = format;
        u.id = id;
        u.settings = unitSettings;
    };
    add(AdFormat::Interstitial, settings.interstitialUnitId, settings_.interstitial);
    add(AdFormat::Rewarded, settings.rewardedUnitId, settings_.rewarded);
}

LocalAdMediation::~LocalAdMediation() = default;

void LocalAdMediation::SetSdkKey(const std::string& sdkKey) {
    // With no key configured nothing is accepted, not even an empty key from the game.
    keyAccepted_ = !sdkKey_.empty() && sdkKey == sdkKey_;
    // Says which, never what: keys stay out of logs.
    if (!keyAccepted_) Engine::Log::Error("ad mediation: the SDK key set by the game is not the configured one");
}

void LocalAdMediation::Initialize() {
    // initializing_ is never cleared, so a second call is ignored both during the start and after
    // it.
    if (initializing_ || initialized_) return;
    if (!keyAccepted_) {
        Engine::Log::Error("ad mediation: not initialising without a valid SDK key");
        return;
    }
    initializing_ = true;
    courier_->After(settings_.initLatency, [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        // Set before the listener is told, so a load started inside OnSdkInitialized runs at once
        // instead of joining the queue that is about to be emptied.
        self->initialized_ = true;
        self->Tell([](IAdMediationListener& l) { l.OnSdkInitialized(); });
        auto waiting = std::move(self->afterInit_);
        for (auto& action : waiting) action();
    });
}

void LocalAdMediation::WhenInitialized(std::function<void()> action) {
    // The service queues requests made while it starts, as the real one does.
    if (initialized_)
        action();
    else
        afterInit_.push_back(std::move(action));
}

// Both the format and the id must match: the rewarded unit's id asked for as an interstitial finds
// nothing.
LocalAdMediation::Unit* LocalAdMediation::FindUnit(AdFormat format, const std::string& unitId) {
    auto it = units_.find(format);
    return it != units_.end() && it->second.id == unitId ? &it->second : nullptr;
}

const LocalAdMediation::Unit* LocalAdMediation::FindUnit(AdFormat format, const std::string& unitId) const {
    auto it = units_.find(format);
    return it != units_.end() && it->second.id == unitId ? &it->second : nullptr;
}

Platform::AdInfo LocalAdMediation::Info(AdFormat format, const std::string& unitId, double revenue) const {
    Platform::AdInfo info;
    info.adUnitId = unitId;
    info.format = format;
    info.networkName = settings_.networkName;
    info.revenue = revenue;
    return info;
}

// Goes through the courier even with no delay, so the listener is not called from inside the
// game's own request.
void LocalAdMediation::Fail(AdFormat format, const std::string& unitId, int code, std::string message) {
    courier_->After(0, [weak = weak_from_this(), format, unitId, code, message = std::move(message)] {
        if (auto self = weak.lock())
            self->Tell([&](IAdMediationListener& l) { l.OnAdLoadFailed(format, unitId, {code, message}); });
    });
}

void LocalAdMediation::RequestFill(double latency, double fillRate, std::function<void(const LoadOutcome&)> finish) {
    // Reachability and settings are read here and copied into the job, so the worker touches
    // nothing of the engine or of this object but the shared stream.
    const bool offline = engine_.Reachability() == Engine::NetworkReachability::NotReachable;
    const bool fail = settings_.fail;
    const int offlineCode = settings_.offlineErrorCode, failCode = settings_.failErrorCode,
              noFillCode = settings_.noFillErrorCode;
    // The worker decides, in request order, from this service's own stream.
    courier_->Ask<LoadOutcome>(
        latency,
        [random = random_, offline, fail, offlineCode, failCode, noFillCode, fillRate] {
            // Being offline wins over the forced failure, and both win over the fill rate. Neither
            // of the first two uses up a draw.
            if (offline) return LoadOutcome{false, offlineCode, "no network connection"};
            if (fail) return LoadOutcome{false, failCode, "network error"};
            // With a fill rate of 0.8, a draw of 0.35 fills and a draw of 0.93 is a no-fill.
            if (random->Draw() < fillRate) return LoadOutcome{true, 0, {}};
            return LoadOutcome{false, noFillCode, "no fill"};
        },
        std::move(finish));
}

// ---- fullscreen ------------------------------------------------------------------------

bool LocalAdMediation::IsInterstitialReady(const std::string& unitId) const {
    const Unit* u = FindUnit(AdFormat::Interstitial, unitId);
    return u && u->ready;
}

bool LocalAdMediation::IsRewardedReady(const std::string& unitId) const {
    const Unit* u = FindUnit(AdFormat::Rewarded, unitId);
    return u && u->ready;
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    Unit* u = FindUnit(format, unitId);
    if (!u) {
        Fail(format, unitId, AdError::Unspecified, "unknown ad unit");
        return;
    }
    // A load while one is under way or an ad is waiting changes nothing.
    if (u->loading || u->ready) return;
    // Marked before the request is queued, so repeated loads made while the service is still
    // starting collapse into one.
    u->loading = true;
    WhenInitialized([weak = weak_from_this(), format, unitId] {
        auto self = weak.lock();
        Unit* unit = self ? self->FindUnit(format, unitId) : nullptr;
        if (!unit) return;
        self->RequestFill(unit->settings.loadLatency, unit->settings.fillRate,
                          [weak, format, unitId](const LoadOutcome& outcome) {
                              if (auto me = weak.lock()) me->FinishLoad(format, unitId, outcome);
                          });
    });
}

void LocalAdMediation::FinishLoad(AdFormat format, const std::string& unitId, const LoadOutcome& outcome) {
    Unit* u = FindUnit(format, unitId);
    if (!u) return;
    // Cleared before the listener is told, so a retry made from inside OnAdLoadFailed is accepted.
    u->loading = false;
    if (!outcome.filled) {
        Tell([&](IAdMediationListener& l) { l.OnAdLoadFailed(format, unitId, {outcome.code, outcome.message}); });
        return;
    }
    // Ready comes before the callback: a listener that asks for readiness or shows the ad from
    // OnAdLoaded finds it there.
    u->ready = true;
    u->info = Info(format, unitId, u->settings.revenue);
    Platform::AdInfo info = u->info;
    Tell([&](IAdMediationListener& l) { l.OnAdLoaded(format, unitId, info); });
}

void LocalAdMediation::Show(AdFormat format, const std::string& unitId) {
    Unit* u = FindUnit(format, unitId);
    auto refuse = [&](int code, const char* message, Platform::AdInfo info) {
        courier_->After(0, [weak = weak_from_this(), format, unitId, code, message, info] {
            if (auto self = weak.lock())
                self->Tell([&](IAdMediationListener& l) { l.OnAdDisplayFailed(format, unitId, {code, message}, info); });
        });
    };
    // An unknown unit is refused just like one with no ad, with revenue 0 in its info. Neither
    // refusal touches the unit, so an ad turned away because the stage is busy stays ready for a
    // later show.
    if (!u || !u->ready) return refuse(AdError::NotReady, "no ad is ready", Info(format, unitId, 0));
    if (stage_->Busy()) return refuse(AdError::AlreadyShowing, "another fullscreen ad is showing", u->info);

    u->ready = false;  // an ad is shown once
    u->showing = u->info;  // the next one may load while this one is up
    const double displaySeconds = u->settings.displaySeconds;
    auto weak = weak_from_this();
    // The stage is given the time the ad should end, for example 130 when the clock reads 100 and
    // the ad lasts 30 seconds, and a callback that asks for an early close.
    const std::uint64_t token =
        stage_->Claim({format, unitId, settings_.networkName, engine_.Time().unscaledTime + displaySeconds,
                       [weak, format] {
                           if (auto self = weak.lock()) self->RequestClose(format);
                       }});
    u->showToken = token;
    const double failRate = u->settings.displayFailRate;
    // Whether the display fails is drawn on the worker like the fills are, so this stream is used
    // from one place only. The answer returns with the token to find its showing again.
    courier_->Ask<bool>(
        0, [random = random_, failRate] { return random->Draw() < failRate; },
        [weak, format, token](bool failed) {
            if (auto self = weak.lock()) self->FinishDisplay(format, token, failed);
        });
    // The timer starts without waiting for the display answer. If the ad fails or is closed early,
    // the token no longer matches and this close has no effect.
    courier_->After(displaySeconds, [weak, format, token] {
        if (auto self = weak.lock()) self->CloseFullscreen(format, token, true);
    });
}

void LocalAdMediation::RequestClose(AdFormat format) {
    auto it = units_.find(format);
    // Token 0 means that no ad of this unit is up. The current token is captured below, so a
    // delayed request cannot close a later ad of the same format.
    if (it == units_.end() || it->second.showToken == 0) return;
    // Closing takes effect at the next frame, like a tap reaching the SDK.
    courier_->After(0, [weak = weak_from_this(), format, token = it->second.showToken] {
        if (auto self = weak.lock()) self->CloseFullscreen(format, token, false);
    });
}

void LocalAdMediation::FinishDisplay(AdFormat format, std::uint64_t token, bool failed) {
    auto it = units_.find(format);
    if (it == units_.end() || it->second.showToken != token) return;
    Unit& u = it->second;
    // Copies, because a listener may show the next ad from its callback, and that overwrites the
    // unit's showing info.
    const std::string unitId = u.id;
    const Platform::AdInfo info = u.showing;
    if (failed) {
        // The token and the stage are given up before the listener hears of it, so it can show
        // another ad straight away.
        u.showToken = 0;
        stage_->Release(token);
        Tell([&](IAdMediationListener& l) {
            l.OnAdDisplayFailed(format, unitId, {AdError::DisplayFailed, "the ad failed to display"}, info);
        });
        return;
    }
    // Revenue follows the display, so an ad that failed to display pays nothing.
    Tell([&](IAdMediationListener& l) { l.OnAdDisplayed(format, unitId, info); });
    Tell([&](IAdMediationListener& l) { l.OnAdRevenuePaid(format, unitId, info); });
}

void LocalAdMediation::CloseFullscreen(AdFormat format, std::uint64_t token, bool fullTime) {
    auto it = units_.find(format);
    // An idle unit holds token 0, so a plain comparison would let a 0 through; hence the separate
    // test. The first close to arrive clears the token, and OnAdHidden is told once per showing.
    if (it == units_.end() || token == 0 || it->second.showToken != token) return;
    Unit& u = it->second;
    u.showToken = 0;
    stage_->Release(token);
    const std::string unitId = u.id;
    const Platform::AdInfo info = u.showing;
    // The reward is earned by watching to the end, and comes before the close.
    if (format == AdFormat::Rewarded && fullTime) {
        Platform::AdReward reward{settings_.rewardLabel, settings_.rewardAmount};
        Tell([&](IAdMediationListener& l) { l.OnRewardReceived(unitId, reward, info); });
    }
    Tell([&](IAdMediationListener& l) { l.OnAdHidden(format, unitId, info); });
}

// ---- banner --------------------------------------------------------------------------------

void LocalAdMediation::CreateBanner(const std::string& unitId, Platform::BannerPosition position) {
    if (bannerUnitId_.empty() || unitId != bannerUnitId_) {
        Fail(AdFormat::Banner, unitId, AdError::Unspecified, "unknown ad unit");
        return;
    }
    // Taken before the created check, so calling again with the same id moves the existing banner
    // without loading it anew.
    banner_.position = position;
    if (banner_.created) return;
    banner_.created = true;
    banner_.id = unitId;
    // The source reads the banner's state whenever it is called, so hiding, recolouring or moving
    // it needs no message to the stage. It yields nothing until the banner is both visible and
    // filled.
    stage_->SetBannerSource([weak = weak_from_this()]() -> std::optional<Services::BannerView> {
        auto self = weak.lock();
        if (!self || !self->banner_.visible || !self->banner_.hasCreative) return std::nullopt;
        return Services::BannerView{self->banner_.id, self->settings_.networkName, self->BannerLayout(),
                                    self->banner_.background};
    });
    WhenInitialized([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->StartBannerLoad();
    });
}

void LocalAdMediation::StartBannerLoad() {
    // One load at a time. Loading does not depend on visibility, so a hidden banner can already be
    // filled when it is shown.
    if (banner_.loading) return;
    banner_.loading = true;
    RequestFill(settings_.banner.loadLatency, settings_.banner.fillRate, [weak = weak_from_this()](const LoadOutcome& o) {
        if (auto self = weak.lock()) self->FinishBannerLoad(o);
    });
}

void LocalAdMediation::FinishBannerLoad(const LoadOutcome& outcome) {
    banner_.loading = false;
    const std::string unitId = banner_.id;
    if (outcome.filled) {
        banner_.hasCreative = true;
        banner_.info = Info(AdFormat::Banner, unitId, settings_.banner.revenue);
        Platform::AdInfo info = banner_.info;
        Tell([&](IAdMediationListener& l) { l.OnAdLoaded(AdFormat::Banner, unitId, info); });
        // Each fill pays again while the banner is visible. One that fills while hidden is paid
        // for when ShowBanner is called.
        if (banner_.visible) PayBanner();
    } else {
        Tell([&](IAdMediationListener& l) {
            l.OnAdLoadFailed(AdFormat::Banner, unitId, {outcome.code, outcome.message});
        });
    }
    // The service refreshes (or retries) the banner by itself.
    if (settings_.banner.refreshSeconds > 0) {
        // Only the newest timer counts: one started as generation 4 does nothing once a later
        // outcome has raised the count to 5.
        std::uint64_t generation = ++refreshGeneration_;
        courier_->After(settings_.banner.refreshSeconds, [weak = weak_from_this(), generation] {
            if (auto self = weak.lock(); self && self->refreshGeneration_ == generation) self->StartBannerLoad();
        });
    }
}

void LocalAdMediation::PayBanner() {
    courier_->After(0, [weak = weak_from_this()] {
        auto self = weak.lock();
        // Checked again on delivery, so a banner hidden in the meantime is not paid for.
        if (!self || !self->banner_.visible || !self->banner_.hasCreative) return;
        const std::string unitId = self->banner_.id;
        const Platform::AdInfo info = self->banner_.info;
        self->Tell([&](IAdMediationListener& l) { l.OnAdRevenuePaid(AdFormat::Banner, unitId, info); });
    });
}

void LocalAdMediation::SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                               const std::string& value) {
    // IsBanner needs a created banner, so parameters set before CreateBanner are ignored.
    if (IsBanner(unitId)) banner_.extras[key] = value;
}

std::optional<std::string> LocalAdMediation::BannerExtraParameter(const std::string& key) const {
    auto it = banner_.extras.find(key);
    return it == banner_.extras.end() ? std::nullopt : std::optional(it->second);
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& unitId, Engine::Color color) {
    if (IsBanner(unitId)) banner_.background = color;
}

void LocalAdMediation::ShowBanner(const std::string& unitId) {
    // Showing a banner that is already visible stops here and does not pay a second time.
    if (!IsBanner(unitId) || banner_.visible) return;
    banner_.visible = true;
    if (banner_.hasCreative) PayBanner();
}

void LocalAdMediation::HideBanner(const std::string& unitId) {
    if (IsBanner(unitId)) banner_.visible = false;
}

Engine::Rect LocalAdMediation::BannerLayout() const {
    const float width = static_cast<float>(engine_.ScreenWidth());
    // Without a configured scale the screen counts as 360 dp wide. On a 1080 by 1920 screen that
    // gives a scale of 3, so a 50 dp banner is 150 pixels high and starts at y 1770 when at the
    // bottom.
    const double scale = settings_.banner.dpScale > 0 ? settings_.banner.dpScale : width / 360.0;
    const float height = static_cast<float>(settings_.banner.heightDp * scale);
    const float y = banner_.position == Platform::BannerPosition::BottomCenter
                        ? static_cast<float>(engine_.ScreenHeight()) - height
                        : 0.0f;
    return {0.0f, y, width, height};
}

Engine::Rect LocalAdMediation::GetBannerLayout(const std::string& unitId) const {
    // The rectangle is empty until the first fill. Visibility is not looked at, so a filled but
    // hidden banner still reports its place.
    if (!IsBanner(unitId) || !banner_.hasCreative) return {0, 0, 0, 0};
    return BannerLayout();
}

// ---- second network --------------------------------------------------------------------------

void LocalSecondAdNetwork::Initialize() {
    // The flag makes the first call the only one recorded. The store may be null, in which case
    // the state is kept but nothing is written.
    if (initialized_) return;
    initialized_ = true;
    if (store_) store_->Record("second_ad_network", "initialize", nlohmann::ordered_json::object(), engine_.Time().unscaledTime);
}

void LocalSecondAdNetwork::SetDataProcessingOptions(const std::vector<std::string>& options) {
    // Each call replaces the earlier options. An empty list still counts as set, unlike the
    // nullopt held before the first call.
    options_ = options;
    if (store_) store_->Record("second_ad_network", "set_data_processing_options", {{"options", options}},
                               engine_.Time().unscaledTime);
}

}  // namespace Brindlo::Services
