// The courier's promise: an answer reaches the main thread at the first frame
// whose unscaled time has reached its due time (never in the frame it was asked
// for), in due order, whatever the worker thread's timing.
#include <gtest/gtest.h>

#include <random>

#include "platform/engine/core/EngineOptions.h"
#include "services/local/Courier.h"
#include "tests/services/ServiceHarness.h"

namespace Brindlo::Testing {
namespace {

using Services::Courier;

struct Delivered {
    int id;
    std::uint64_t frame;
    std::thread::id thread;
};

// Requests (delay, id) made before the first frame, then frames of `deltas`
// repeated; what arrived, in order.
std::vector<Delivered> Deliver(const std::vector<std::pair<double, int>>& requests, const std::vector<double>& deltas,
                               int frames, std::function<void()> workerHook = {}) {
    Engine::EngineOptions options;
    Engine::Engine engine(options);
    // Locals are destroyed in reverse order, so the courier goes before the engine it was made
    // from.
    auto courier = Courier::Create(engine);
    if (workerHook) courier->SetWorkerHook(workerHook);
    std::vector<Delivered> out;
    // Every delay counts from the same moment, as no frame has run yet. The work holds its own
    // copy of the id because it runs on another thread and may outlast this pass of the loop.
    for (auto [delay, id] : requests)
        courier->Ask<int>(
            delay, [id = id] { return id; },
            [&engine, &out](int got) { out.push_back({got, engine.Time().frameCount, std::this_thread::get_id()}); });
    // The deltas are cycled, so {0.05, 0.2} gives 0.05, 0.2, 0.05 and so on. An empty list would
    // make the remainder divide by zero.
    for (int i = 0; i < frames; ++i) engine.Frame(deltas[static_cast<std::size_t>(i) % deltas.size()]);
    return out;
}

TEST(Courier, AnswersAtTheFirstFrameAtOrPastTheDueTime) {
    struct Case {
        const char* name;
        std::vector<double> deltas;
        double delay;
        std::uint64_t frame;
    };
    // The expected frame is the first whose summed time reaches the delay. For 0.25 in steps of
    // 0.1 the sums are 0.1, 0.2, 0.3, hence frame 3. The uneven steps add up to 0.05, 0.25, 0.3,
    // and the stall to 1/3, 2/3, 1.
    const Case cases[] = {
        {"no delay: the next frame", {1.0 / 60}, 0.0, 1},
        {"exactly on a frame at 60 fps", {1.0 / 60}, 0.5, 30},
        {"exactly on a frame at 50 fps", {0.02}, 1.0, 50},
        {"between frames: the one after", {0.1}, 0.25, 3},
        {"uneven frames", {0.05, 0.2}, 0.3, 3},
        {"a stall advances at most a third of a second", {5.0}, 1.0, 3},
    };
    for (const auto& c : cases) {
        auto got = Deliver({{c.delay, 1}}, c.deltas, 200);
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].frame, c.frame) << c.name;
    }
}

TEST(Courier, CountsRealTimeWhileTheGameIsPausedOrSlowed) {
    for (float scale : {0.0f, 0.25f, 2.0f}) {
        Engine::EngineOptions options;
        Engine::Engine engine(options);
        engine.SetTimeScale(scale);
        auto courier = Courier::Create(engine);
        std::optional<std::uint64_t> frame;
        courier->After(0.5, [&] { frame = engine.Time().frameCount; });
        for (int i = 0; i < 60; ++i) engine.Frame(0.1);
        // Five steps of 0.1 make 0.5 whatever the scale. Counted in scaled time, the answer would
        // come at frame 20 for 0.25, at frame 3 for 2, and not at all for 0.
        EXPECT_EQ(frame, 5u) << scale;
    }
}

TEST(Courier, AnswersOnTheMainThreadInDueOrderThenRequestOrder) {
    // With steps of 0.1, requests 4, 2 and 5 all fall due in the first frame, so the due order has
    // to hold within one frame too. The pairs 2, 5 and 1, 3 share a due time and keep the order
    // they were asked in.
    auto got = Deliver({{0.5, 1}, {0.1, 2}, {0.5, 3}, {0.0, 4}, {0.1, 5}}, {0.1}, 20);
    std::vector<int> order;
    for (auto& d : got) {
        order.push_back(d.id);
        EXPECT_EQ(d.thread, std::this_thread::get_id());
    }
    EXPECT_EQ(order, (std::vector<int>{4, 2, 5, 1, 3}));
}

TEST(Courier, AnAnswerAskedForDuringAnAnswerWaitsForALaterFrame) {
    Engine::EngineOptions options;
    Engine::Engine engine(options);
    auto courier = Courier::Create(engine);
    std::vector<std::uint64_t> frames;
    courier->After(0, [&] {
        frames.push_back(engine.Time().frameCount);
        // This request is already due when it is made, yet it waits for frame 2. Otherwise an
        // answer that keeps asking again with no delay would never let its frame end.
        courier->After(0, [&] { frames.push_back(engine.Time().frameCount); });
    });
    for (int i = 0; i < 5; ++i) engine.Frame(0.1);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(courier->Outstanding(), 0u);
}

TEST(Courier, ASlowOrJitteryWorkerMovesNoAnswer) {
    std::vector<std::pair<double, int>> requests;
    // Forty requests share nine delays from 0 to 0.104 seconds, so each delay has four or five
    // ties whose order a late worker could upset.
    for (int i = 0; i < 40; ++i) requests.push_back({0.013 * (i % 9), i});
    auto calm = Deliver(requests, {1.0 / 60}, 60);
    std::mt19937 jitter(3);
    std::mutex m;
    auto shaken = Deliver(requests, {1.0 / 60}, 60, [&] {
        int micros;
        {
            // Each draw changes the generator, so it is made under the lock. The sleep comes after
            // the lock is released and holds up no other draw.
            std::lock_guard lock(m);
            micros = std::uniform_int_distribution<int>(0, 3000)(jitter);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
    });
    ASSERT_EQ(calm.size(), shaken.size());
    for (std::size_t i = 0; i < calm.size(); ++i) {
        EXPECT_EQ(calm[i].id, shaken[i].id);
        EXPECT_EQ(calm[i].frame, shaken[i].frame);
    }
}

TEST(Courier, WorkRunsOffTheMainThreadAndAFailureIsLoggedNotDelivered) {
    Engine::EngineOptions options;
    Engine::Engine engine(options);
    auto courier = Courier::Create(engine);
    std::thread::id worker;
    bool delivered = false;
    courier->Ask<int>(
        0, [&] {
            worker = std::this_thread::get_id();
            return 1;
        },
        [](int) {});
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not convert to the int that is asked for.
    courier->Ask<int>(
        0, []() -> int { throw std::runtime_error("disk on fire"); }, [&](int) { delivered = true; });
    // The capture has to be in place before the frame in which the failed request falls due.
    Engine::LogCapture log;
    engine.Frame(0.1);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(log.Contains("disk on fire"));
}

TEST(Courier, GoneBeforeTheFrameAnswersNothing) {
    Engine::EngineOptions options;
    Engine::Engine engine(options);
    bool ran = false;
    {
        // The inner scope drops the courier while its request is still waiting; the engine lives
        // on and runs the frame.
        auto courier = Courier::Create(engine);
        courier->After(0, [&] { ran = true; });
    }
    engine.Frame(0.1);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace Brindlo::Testing
