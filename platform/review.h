#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Brindlo::Platform {

// The store's in-app review flow. Whether the player rated is never reported.
struct ReviewInfo {
    std::string token;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    // Both complete on the main thread; an empty error means success.
    virtual void RequestReviewFlow(std::function<void(const std::string& error, std::shared_ptr<ReviewInfo>)> done) = 0;
    virtual void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void()> done) = 0;
};

// The store's rating sheet while it is up, for a front end to draw in its place.
struct ReviewOverlayView {
    double remainingSeconds = 0;  // until it goes by itself, in real (unscaled) seconds
};

class IReviewOverlay {
public:
    virtual ~IReviewOverlay() = default;
    virtual std::optional<ReviewOverlayView> Requested() const = 0;
    // The player closed the sheet: the launch completes at the next frame.
    virtual void Dismiss() = 0;
};

}  // namespace Brindlo::Platform
