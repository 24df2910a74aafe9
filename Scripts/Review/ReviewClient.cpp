#include "Scripts/Review/ReviewClient.h"

namespace Brindlo::Kestrun {

void ReviewClient::StartRequestReview() { StartRoutine(RequestReview()); }

Engine::Routine ReviewClient::RequestReview() {
    reviewManager = GetEngine().Service<Platform::IReviewService>();
    if (!reviewManager) co_return;
    // The completions are shared with the service; they outlive this routine if it is stopped.
    struct Request {
        bool done = false;
        std::string error;
        std::shared_ptr<Platform::ReviewInfo> info;
    };
    auto request = std::make_shared<Request>();
    reviewManager->RequestReviewFlow([request](const std::string& error, std::shared_ptr<Platform::ReviewInfo> info) {
        request->error = error;
        request->info = std::move(info);
        request->done = true;
    });
    // Named, not a temporary: GCC 12 mis-destroys temporaries with captures inside co_await.
    Engine::WaitUntil requested{[request] { return request->done; }};
    co_await std::move(requested);
    if (!request->error.empty() || !request->info) co_return;
    playReviewInfo = request->info;
    auto launched = std::make_shared<bool>(false);
    reviewManager->LaunchReviewFlow(playReviewInfo, [launched] { *launched = true; });
    Engine::WaitUntil finished{[launched] { return *launched; }};
    co_await std::move(finished);
    playReviewInfo.reset();
}

}  // namespace Brindlo::Kestrun
