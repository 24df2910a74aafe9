/*
 * Plays app-open ads in-process: a load hands out an ad or an error after a set delay, and the ad
 * then claims the shared stage, reports its opening, impression and payment, and closes when its
 * time is up or the stage asks. A nonzero token_ is the ad's claim on the stage; delayed callbacks
 * carry the token they were made for, so a stale one does nothing. The service owns the ad on
 * screen while the ad holds the service weakly, so they form no ownership cycle. App state takes a
 * separate path, from a change of engine focus to the subscribed handlers.
 */
#include "services/local/LocalAppOpenAds.h"

#include "platform/engine/core/Random.h"
#include "services/local/AdStage.h"
#include "services/local/Courier.h"

namespace Brindlo::Services {

using Platform::AppOpenAdError;
using Platform::IAppOpenAdListener;

LocalAppOpenAds::LocalAppOpenAds(Engine::Engine& engine, std::shared_ptr<Courier> courier,
                                 std::shared_ptr<AdStage> stage, const LocalServiceSettings& settings, WallClock clock)
    : engine_(engine),
      courier_(std::move(courier)),
      stage_(std::move(stage)),
      settings_(settings.appOpen),
      unitId_(settings.appOpenUnitId),
      clock_(std::move(clock)),
      random_(std::make_shared<RandomStream>(engine.Rng().Seed(), "app_open_ads")) {}

LocalAppOpenAds::~LocalAppOpenAds() = default;

void LocalAppOpenAds::Initialize(std::function<void()> done) {
    if (initialized_) {
        courier_->After(0, std::move(done));
        return;
    }
    // initialized_ turns true only after the latency, so a second call made before then waits out
    // a full latency of its own.
    courier_->After(settings_.initLatency, [weak = weak_from_this(), done = std::move(done)] {
        if (auto self = weak.lock()) self->initialized_ = true;
        if (done) done();
    });
}

void LocalAppOpenAds::Load(const std::string& unitId, const Platform::AdRequest&, LoadDone done) {
    // The test for an empty id matters when the configured unit id is empty too: the two would
    // otherwise match.
    if (unitId.empty() || unitId != unitId_) {
        courier_->After(0, [done = std::move(done)] {
            if (done) done(nullptr, AppOpenAdError{AppOpenAdError::Load::InvalidRequest, "unknown ad unit"});
        });
        return;
    }
    // Engine and settings are read here and copied into the job, which runs on the courier's
    // worker.
    const bool offline = engine_.Reachability() == Engine::NetworkReachability::NotReachable;
    const bool fail = settings_.fail;
    const double fillRate = settings_.fillRate;
    courier_->Ask<std::optional<AppOpenAdError>>(
        settings_.loadLatency,
        [random = random_, offline, fail, fillRate]() -> std::optional<AppOpenAdError> {
            if (offline) return AppOpenAdError{AppOpenAdError::Load::NetworkError, "no network connection"};
            if (fail) return AppOpenAdError{AppOpenAdError::Load::InternalError, "internal error"};
            // With a fillRate of 0.8, a draw of 0.79 fills and a draw of exactly 0.8 does not. The
            // negated form also makes a NaN rate a no-fill.
            if (!(random->Draw() < fillRate)) return AppOpenAdError{AppOpenAdError::Load::NoFill, "no fill"};
            return std::nullopt;
        },
        [weak = weak_from_this(), unitId, done = std::move(done)](std::optional<AppOpenAdError> error) {
            auto self = weak.lock();
            if (!self || !done) return;
            if (error) return done(nullptr, error);
            // The ad's age counts from this delivery, not from the request.
            done(std::make_shared<LocalAppOpenAd>(weak, self->stage_, unitId, Now(self->clock_)), std::nullopt);
        });
}

// ---- one ad ------------------------------------------------------------------------------------

LocalAppOpenAd::~LocalAppOpenAd() {
    // An ad dropped while it still holds a claim must give the stage back, or the stage would stay
    // taken.
    if (token_ != 0) stage_->Release(token_);
}

// Goes through the courier so that the listener is not called from inside Show. The message is
// kept as a bare pointer, so pass only string literals.
void LocalAppOpenAd::FailToOpen(int code, const char* message) {
    auto service = service_.lock();
    if (!service) return;
    service->courier_->After(0, [weak = weak_from_this(), code, message] {
        if (auto self = weak.lock())
            self->Tell([&](IAppOpenAdListener& l) { l.OnAdFailedToOpen({code, message}); });
    });
}

void LocalAppOpenAd::Show() {
    auto service = service_.lock();
    if (!service) return;
    if (used_ || destroyed_) return FailToOpen(AppOpenAdError::Show::AdReused, "the ad was already used");
    // The limit may be a fraction of an hour and is inclusive: with expiryHours at 0.5, an ad
    // exactly 30 minutes old has expired.
    const auto age = Now(service->clock_) - loadedAt_;
    if (age >= std::chrono::duration<double, std::ratio<3600>>(service->settings_.expiryHours))
        return FailToOpen(AppOpenAdError::Show::Expired, "the ad has expired");
    if (stage_->Busy()) return FailToOpen(AppOpenAdError::Show::AnotherAdShowing, "another fullscreen ad is showing");

    // Set only once the checks above have passed, so an ad refused because the stage was busy can
    // be shown again later.
    used_ = true;
    const double displaySeconds = service->settings_.displaySeconds;
    auto weak = weak_from_this();
    token_ = stage_->Claim({Platform::AdFormat::AppOpen, unitId_, "Local App Open",
                            service->engine_.Time().unscaledTime + displaySeconds,
                            [weak, courier = std::weak_ptr<Courier>(service->courier_)] {
                                // Closing takes effect at the next frame, like a tap reaching the SDK.
                                auto self = weak.lock();
                                auto c = courier.lock();
                                if (self && c)
                                    c->After(0, [weak, token = self->token_] {
                                        if (auto me = weak.lock()) me->Close(token);
                                    });
                            }});
    // From here the ad survives the game dropping its own pointer; FinishOpen on failure, Close
    // and Destroy each end this.
    service->showing_ = shared_from_this();
    const double failRate = service->settings_.displayFailRate;
    service->courier_->Ask<bool>(
        0, [random = service->random_, failRate] { return random->Draw() < failRate; },
        [weak, token = token_](bool failed) {
            if (auto self = weak.lock()) self->FinishOpen(token, failed);
        });
    // Runs even if the display failed or the ad was closed early; token_ is 0 by then, so Close
    // ignores it.
    service->courier_->After(displaySeconds, [weak, token = token_] {
        if (auto self = weak.lock()) self->Close(token);
    });
}

void LocalAppOpenAd::FinishOpen(std::uint64_t token, bool failed) {
    if (token == 0 || token != token_ || destroyed_) return;
    auto service = service_.lock();
    if (failed) {
        stage_->Release(token_);
        token_ = 0;
        auto keep = shared_from_this();  // the service lets go of it just below
        if (service) service->showing_.reset();
        Tell([](IAppOpenAdListener& l) {
            l.OnAdFailedToOpen({AppOpenAdError::Show::DisplayFailed, "the ad failed to display"});
        });
        return;
    }
    Platform::AdValue value;
    if (service) value = {service->settings_.revenueMicros, service->settings_.currencyCode};
    Tell([](IAppOpenAdListener& l) { l.OnAdOpened(); });
    Tell([](IAppOpenAdListener& l) { l.OnAdImpressionRecorded(); });
    Tell([&](IAppOpenAdListener& l) { l.OnAdPaid(value); });
}

void LocalAppOpenAd::Close(std::uint64_t token) {
    // The timer and the stage's close request can both arrive for one showing. The first clears
    // token_, so OnAdClosed is told once.
    if (token == 0 || token != token_) return;
    stage_->Release(token_);
    token_ = 0;
    // showing_ may be the last owner, and the listener is still to be told after it is reset.
    auto keep = shared_from_this();
    if (auto service = service_.lock()) service->showing_.reset();
    if (!destroyed_) Tell([](IAppOpenAdListener& l) { l.OnAdClosed(); });
}

void LocalAppOpenAd::Destroy() {
    destroyed_ = true;
    listener_.reset();
    if (token_ != 0) {
        stage_->Release(token_);
        token_ = 0;
        // The identity check keeps this ad from dropping another one, and keep holds the object
        // until this block is done with it.
        if (auto service = service_.lock(); service && service->showing_.get() == this) {
            auto keep = shared_from_this();
            service->showing_.reset();
        }
    }
}

// ---- app state -------------------------------------------------------------------------------------

int LocalAppStateNotifier::Subscribe(Handler handler) {
    int token = nextToken_++;
    handlers_[token] = std::move(handler);
    return token;
}

void LocalAppStateNotifier::Report(Platform::AppState state) {
    if (state == state_) return;
    // The new state is visible through State at once, while handlers hear of it later through the
    // courier.
    state_ = state;
    courier_->After(0, [weak = weak_from_this(), state] {
        auto self = weak.lock();
        if (!self) return;
        auto handlers = self->handlers_;  // a handler may unsubscribe while this runs
        for (auto& [token, handler] : handlers)
            if (handler && self->handlers_.count(token)) handler(state);
    });
}

void FocusWatcher::Tick(Engine::Engine& engine) {
    bool focused = engine.HasFocus();
    // focused_ starts as the focus at construction, so the first tick reports nothing unless it
    // has changed since.
    if (focused == focused_) return;
    focused_ = focused;
    if (auto notifier = notifier_.lock())
        notifier->Report(focused ? Platform::AppState::Foreground : Platform::AppState::Background);
}

}  // namespace Brindlo::Services
