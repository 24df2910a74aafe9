// The social platform and the in-app review stand-ins.
#include <gtest/gtest.h>

#include "platform/services/review.h"
#include "platform/services/social.h"
#include "services/Overlays.h"
#include "tests/services/ServiceHarness.h"

namespace Brindlo::Testing {
namespace {

// With a latency of 0.5 s, the callback must be silent at 0.4 s and have run by 1.4 s. With fail
// set it does not run in that time and IsInitialized stays false.
TEST(SocialPlatform, InitialisesAfterItsLatencyUnlessBroken) {
    for (bool fail : {false, true}) {
        HarnessOptions o;
        o.local = {{"social", {{"fail", fail}, {"initLatency", 0.5}}}};
        ServiceHarness h(o);
        auto& social = h.Get<Platform::ISocialPlatform>();
        bool done = false;
        social.Initialize([&] { done = true; });
        h.Run(0.4);
        EXPECT_FALSE(done);
        h.Run(1.0);
        EXPECT_EQ(done, !fail);
        EXPECT_EQ(social.IsInitialized(), !fail);
    }
}

TEST(Review, TheRequestAnswersAfterItsLatency) {
    struct Case {
        const char* name;
        bool offline;
        bool fail;
        bool granted;
    };
    const Case cases[] = {
        {"granted", false, false, true},
        {"offline", true, false, false},
        {"refused", false, true, false},
    };
    for (const auto& c : cases) {
        HarnessOptions o;
        o.offline = c.offline;
        o.local = {{"review", {{"fail", c.fail}, {"requestLatency", 0.5}}}};
        ServiceHarness h(o);
        std::optional<std::pair<std::string, std::shared_ptr<Platform::ReviewInfo>>> answer;
        h.Get<Platform::IReviewService>().RequestReviewFlow(
            [&](const std::string& error, std::shared_ptr<Platform::ReviewInfo> info) { answer = {error, info}; });
        // 0.4 s and then 0.2 s more put the checks on either side of the 0.5 s latency; the
        // optional tells no answer yet from an answer with an error.
        h.Run(0.4);
        EXPECT_FALSE(answer) << c.name;
        h.Run(0.2);
        ASSERT_TRUE(answer) << c.name;
        // A granted request brings an empty error and an info object; a refused one brings an
        // error text and null.
        EXPECT_EQ(answer->first.empty(), c.granted) << c.name;
        EXPECT_EQ(answer->second != nullptr, c.granted) << c.name;
    }
}

TEST(Review, TheSheetIsUpForItsTimeOrUntilDismissed) {
    for (bool dismiss : {false, true}) {
        HarnessOptions o;
        o.local = {{"review", {{"overlaySeconds", 2.0}}}};
        ServiceHarness h(o);
        auto& review = h.Get<Platform::IReviewService>();
        auto& overlay = h.Get<Services::IReviewOverlay>();
        std::shared_ptr<Platform::ReviewInfo> info;
        review.RequestReviewFlow([&](const std::string&, std::shared_ptr<Platform::ReviewInfo> i) { info = i; });
        // The request latency is left at its default here, so the wait is on the answer and not on
        // a fixed time.
        ASSERT_TRUE(h.RunUntil([&] { return info != nullptr; }));
        EXPECT_FALSE(overlay.Requested());
        std::optional<std::uint64_t> doneAt;
        const auto launchedAt = h.FrameCount();
        review.LaunchReviewFlow(info, [&] { doneAt = h.FrameCount(); });
        ASSERT_TRUE(overlay.Requested());
        // The sheet is up as soon as LaunchReviewFlow returns, before another frame has run.
        EXPECT_NEAR(overlay.Requested()->remainingSeconds, 2.0, 1e-9);
        h.Frames(30);
        // 30 frames of 1/60 s take 0.5 s from 2.0; the wider tolerance allows for rounding over
        // the frames.
        EXPECT_NEAR(overlay.Requested()->remainingSeconds, 1.5, 1e-3);
        if (dismiss) overlay.Dismiss();
        h.Run(3);
        EXPECT_FALSE(overlay.Requested());
        ASSERT_TRUE(doneAt);
        // Dismissed after frame 30, the sheet reports done on the next frame, 31; left alone it
        // stays for 2.0 s, which is 120 frames.
        EXPECT_EQ(*doneAt, dismiss ? launchedAt + 31 : launchedAt + 120);
    }
}

TEST(Review, ALaunchWithoutARequestCompletesAtOnce) {
    ServiceHarness h;
    bool done = false;
    h.Get<Platform::IReviewService>().LaunchReviewFlow(nullptr, [&] { done = true; });
    // The callback may wait for the next frame, so one is run before the check.
    h.Frame();
    EXPECT_TRUE(done);
    EXPECT_FALSE(h.Get<Services::IReviewOverlay>().Requested());
}

}  // namespace
}  // namespace Brindlo::Testing
