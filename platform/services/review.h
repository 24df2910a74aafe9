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

}  // namespace Brindlo::Platform
