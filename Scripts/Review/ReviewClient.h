#pragma once
#include <memory>

#include "platform/engine.h"
#include "platform/services/review.h"

namespace Brindlo::Kestrun {

// Asks the store for its in-app review flow and launches it. Whether the
// player rated is never reported back.
class ReviewClient : public Engine::Component {
public:
    Platform::IReviewService* reviewManager = nullptr;
    std::shared_ptr<Platform::ReviewInfo> playReviewInfo;

    void StartRequestReview();
    static void Describe(Engine::TypeBuilder<ReviewClient>&) {}

private:
    Engine::Routine RequestReview();
};

}  // namespace Brindlo::Kestrun
