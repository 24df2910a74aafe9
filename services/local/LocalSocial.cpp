/*
 * Plays a social platform and a store review flow on the local machine: settings choose success or
 * failure, and callbacks travel through the shared Courier with a configured delay. Events go to
 * the EventStore stamped with the engine's unscaled time. In the review service at most one sheet
 * is up at a time, tracked by a number that ties each timer or dismissal to the sheet it was meant
 * for.
 */
#include "services/local/LocalSocial.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "services/local/Courier.h"
#include "services/local/EventStore.h"

namespace Brindlo::Services {

LocalSocialPlatform::LocalSocialPlatform(Engine::Engine& engine, std::shared_ptr<Courier> courier,
                                         std::shared_ptr<EventStore> store, const LocalServiceSettings& settings)
    : engine_(engine), courier_(std::move(courier)), store_(std::move(store)), settings_(settings.social) {}

void LocalSocialPlatform::Initialize(std::function<void()> done) {
    if (settings_.fail) return;  // a broken SDK never reports back
    // The weak pointer lets the platform be destroyed while the answer is pending; then neither
    // the flag nor done is touched.
    courier_->After(settings_.initLatency, [weak = weak_from_this(), done = std::move(done)] {
        auto self = weak.lock();
        if (!self) return;
        // Set before done runs, so a callback that calls ActivateApp at once is recorded.
        self->initialized_ = true;
        if (done) done();
    });
}

void LocalSocialPlatform::ActivateApp() {
    if (!initialized_) {
        Engine::Log::Warning("social platform: ActivateApp before initialisation is ignored");
        return;
    }
    store_->Record("social", "activate_app", nlohmann::ordered_json::object(), engine_.Time().unscaledTime);
}

// ---- review --------------------------------------------------------------------------------------

LocalReviewService::LocalReviewService(Engine::Engine& engine, std::shared_ptr<Courier> courier,
                                       std::shared_ptr<EventStore> store, const LocalServiceSettings& settings)
    : engine_(engine), courier_(std::move(courier)), store_(std::move(store)), settings_(settings.review) {}

void LocalReviewService::RequestReviewFlow(
    std::function<void(const std::string& error, std::shared_ptr<Platform::ReviewInfo>)> done) {
    std::string error;
    std::shared_ptr<Platform::ReviewInfo> info;
    // Being offline is tested first, so it gives its own error even when fail is set. A token
    // number is used up only on success.
    if (engine_.Reachability() == Engine::NetworkReachability::NotReachable)
        error = "no network connection";
    else if (settings_.fail)
        error = "the review flow is not available";
    else
        info = std::make_shared<Platform::ReviewInfo>(Platform::ReviewInfo{"local-review-" + std::to_string(nextToken_++)});
    // The outcome is fixed and recorded now; the latency delays only the answer.
    store_->Record("review", "request_review_flow", {{"granted", error.empty()}}, engine_.Time().unscaledTime);
    courier_->After(settings_.requestLatency, [done = std::move(done), error, info] {
        if (done) done(error, info);
    });
}

void LocalReviewService::LaunchReviewFlow(std::shared_ptr<Platform::ReviewInfo> info, std::function<void()> done) {
    // The store completes a launch whether or not it showed anything, and never says what the player did.
    if (!info || sheet_ != 0) {
        courier_->After(0, [done = std::move(done)] {
            if (done) done();
        });
        return;
    }
    store_->Record("review", "launch_review_flow", nlohmann::ordered_json::object(), engine_.Time().unscaledTime);
    const std::uint64_t sheet = nextSheet_++;
    // Numbers are not reused. If sheet 1 is dismissed and sheet 2 launched, the timer of sheet 1
    // still fires, but Finish(1) finds 2 and leaves it up.
    sheet_ = sheet;
    sheetEndsAt_ = engine_.Time().unscaledTime + settings_.overlaySeconds;
    sheetDone_ = std::move(done);
    courier_->After(settings_.overlaySeconds, [weak = weak_from_this(), sheet] {
        if (auto self = weak.lock()) self->Finish(sheet);
    });
}

std::optional<Services::ReviewOverlayView> LocalReviewService::Requested() const {
    if (sheet_ == 0) return std::nullopt;
    // Clamped because the closing callback may run after the end time: an end at 12.0 read at 12.3
    // gives 0, not -0.3.
    return Services::ReviewOverlayView{std::max(0.0, sheetEndsAt_ - engine_.Time().unscaledTime)};
}

void LocalReviewService::Dismiss() {
    if (sheet_ == 0) return;
    courier_->After(0, [weak = weak_from_this(), sheet = sheet_] {
        if (auto self = weak.lock()) self->Finish(sheet);
    });
}

void LocalReviewService::Finish(std::uint64_t sheet) {
    if (sheet == 0 || sheet != sheet_) return;
    sheet_ = 0;
    // The state is cleared and the callback moved out before the call, so done may launch another
    // sheet without its new callback being wiped.
    auto done = std::move(sheetDone_);
    sheetDone_ = nullptr;
    if (done) done();
}

}  // namespace Brindlo::Services
