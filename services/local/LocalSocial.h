#pragma once
// The social platform and the store's in-app review flow.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/review.h"
#include "platform/services/social.h"
#include "services/Overlays.h"
#include "services/local/LocalSettings.h"

namespace Brindlo::Engine {
class Engine;
}

namespace Brindlo::Services {

class Courier;
class EventStore;

class LocalSocialPlatform final : public Platform::ISocialPlatform,
                                  public std::enable_shared_from_this<LocalSocialPlatform> {
public:
    LocalSocialPlatform(Engine::Engine& engine, std::shared_ptr<Courier> courier, std::shared_ptr<EventStore> store,
                        const LocalServiceSettings& settings);
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override;

private:
    Engine::Engine& engine_;
    std::shared_ptr<Courier> courier_;
    std::shared_ptr<EventStore> store_;
    SocialSettings settings_;
    bool initialized_ = false;
};

// The review flow: a request answers after a latency; a launch puts the rating
// sheet up (for the front end to draw) and completes when it goes.
class LocalReviewService final : public Platform::IReviewService,
                                 public Services::IReviewOverlay,
                                 public std::enable_shared_from_this<LocalReviewService> {
public:
    LocalReviewService(Engine::Engine& engine, std::shared_ptr<Courier> courier, std::shared_ptr<EventStore> store,
                       const LocalServiceSettings& settings);

    void RequestReviewFlow(std::function<void(const std::string& error, std::shared_ptr<Platform::ReviewInfo>)> done) override;
    void LaunchReviewFlow(std::shared_ptr<Platform::ReviewInfo> info, std::function<void()> done) override;

    std::optional<Services::ReviewOverlayView> Requested() const override;
    void Dismiss() override;

private:
    void Finish(std::uint64_t sheet);

    Engine::Engine& engine_;
    std::shared_ptr<Courier> courier_;
    std::shared_ptr<EventStore> store_;
    ReviewSettings settings_;
    int nextToken_ = 1;
    std::uint64_t sheet_ = 0;  // the sheet that is up; 0: none
    std::uint64_t nextSheet_ = 1;
    double sheetEndsAt_ = 0;
    std::function<void()> sheetDone_;
};

}  // namespace Brindlo::Services
