/*
 * Carries two player actions between a live run and its replay. While recording, wrappers stand in
 * front of the overlay services, note the frame and the action's name, and pass the call on. For a
 * replay, the same names are bound to calls on the services themselves. A recording can be checked
 * beforehand for actions outside this pair.
 */
#include "compose/ReplayActions.h"

#include "platform/services/ad_mediation.h"
#include "platform/engine/core/Engine.h"
#include "platform/services/review.h"
#include "services/Overlays.h"
#include "services/local/AdStage.h"
#include "services/local/LocalSocial.h"

namespace Brindlo::App {
namespace {

// These names end up in recordings and are matched again on replay. Rename one, and UnknownAction
// reports older recordings that hold the former name.
constexpr const char* CloseAd = "closeAd";
constexpr const char* DismissReview = "dismissReview";

class RecordedAdOverlay final : public Services::IAdOverlay {
public:
    RecordedAdOverlay(Engine::Engine& engine, std::shared_ptr<Services::IAdOverlay> inner,
                      std::shared_ptr<Engine::Recorder> recorder)
        : engine_(engine), inner_(std::move(inner)), recorder_(std::move(recorder)) {}

    std::optional<Services::FullscreenAdView> Fullscreen() const override { return inner_->Fullscreen(); }
    std::optional<Services::BannerView> Banner() const override { return inner_->Banner(); }
    void RequestClose() override {
        // Noted before forwarding, so the action is in the recording by the time the inner overlay
        // reacts to it.
        recorder_->OnAction(engine_.Time().frameCount, CloseAd);
        inner_->RequestClose();
    }

private:
    // A plain reference, so the engine has to outlive this wrapper; the inner overlay and the
    // recorder are kept alive by shared ownership.
    Engine::Engine& engine_;
    std::shared_ptr<Services::IAdOverlay> inner_;
    std::shared_ptr<Engine::Recorder> recorder_;
};

class RecordedReviewOverlay final : public Services::IReviewOverlay {
public:
    RecordedReviewOverlay(Engine::Engine& engine, std::shared_ptr<Services::IReviewOverlay> inner,
                          std::shared_ptr<Engine::Recorder> recorder)
        : engine_(engine), inner_(std::move(inner)), recorder_(std::move(recorder)) {}

    std::optional<Services::ReviewOverlayView> Requested() const override { return inner_->Requested(); }
    void Dismiss() override {
        recorder_->OnAction(engine_.Time().frameCount, DismissReview);
        inner_->Dismiss();
    }

private:
    Engine::Engine& engine_;
    std::shared_ptr<Services::IReviewOverlay> inner_;
    std::shared_ptr<Engine::Recorder> recorder_;
};

}  // namespace

void RecordOverlayActions(Engine::Engine& engine, const Services::LocalServices& services,
                          std::shared_ptr<Engine::Recorder> recorder) {
    // A service that is off gets no wrapper, because the wrapper calls its inner overlay without a
    // null check.
    if (services.adStage)
        engine.ProvideService<Services::IAdOverlay>(
            std::make_shared<RecordedAdOverlay>(engine, services.adStage, recorder));
    if (services.review)
        engine.ProvideService<Services::IReviewOverlay>(
            std::make_shared<RecordedReviewOverlay>(engine, services.review, recorder));
}

std::optional<std::string> UnknownAction(const Engine::Recording& recording) {
    // Steps of other kinds are passed over, whatever their action text holds.
    for (const Engine::RecordedStep& step : recording.steps)
        if (step.kind == Engine::RecordedStep::Kind::Action && step.action != CloseAd && step.action != DismissReview)
            return step.action;
    return std::nullopt;
}

void ReplayOverlayActions(Engine::Replayer& replayer, const Services::LocalServices& services) {
    // A service that is off never had an overlay to act on; the action does nothing then, as it did.
    auto adStage = services.adStage;
    auto review = services.review;
    // The lambda keeps its own copy of the pointer, since the replayer may run it after this
    // function has returned.
    replayer.SetAction(CloseAd, [adStage] {
        if (adStage) adStage->RequestClose();
    });
    replayer.SetAction(DismissReview, [review] {
        if (review) review->Dismiss();
    });
}

}  // namespace Brindlo::App
