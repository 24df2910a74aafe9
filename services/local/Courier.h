#pragma once
// Brings the stand-ins' answers to the game the way a phone SDK's callbacks
// arrive, but replayably. Each request names a delay on the engine's unscaled
// clock; its work (deciding an outcome, reading the server file) runs on the
// courier's worker thread, as a real SDK's does, and its delivery runs on the
// main thread, inside the engine's main-thread queue, at the first frame whose
// unscaled time has reached the due time, never in the frame of the request.
// Deliveries due in the same frame run in due order, then request order. The
// main thread waits for the worker when a delivery is due but its work is not
// done, so thread timing never moves a frame.
//
// Work must capture only plain values and the service's own worker-side state:
// the game's callbacks (and the main-thread handles in them) stay with the
// delivery, which is created, run and destroyed on the main thread only.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace Brindlo::Engine {
class Engine;
}

namespace Brindlo::Services {

class Courier : public std::enable_shared_from_this<Courier> {
public:
    using Work = std::function<void()>;
    using Delivery = std::function<void()>;

    static std::shared_ptr<Courier> Create(Engine::Engine& engine);
    ~Courier();
    Courier(const Courier&) = delete;
    Courier& operator=(const Courier&) = delete;

    // Main thread. `work` (may be empty) runs on the worker; `delivery` runs on
    // the main thread once `delaySeconds` of unscaled time have passed.
    void Send(double delaySeconds, Work work, Delivery delivery);
    // Main thread. A delivery that needs no work.
    void After(double delaySeconds, Delivery delivery) { Send(delaySeconds, {}, std::move(delivery)); }
    // Main thread. `work` computes a value on the worker; `then` receives it on the main thread.
    template <class R, class W, class T>
    void Ask(double delaySeconds, W work, T then) {
        auto slot = std::make_shared<std::optional<R>>();
        Send(
            delaySeconds, [slot, work = std::move(work)]() mutable { slot->emplace(work()); },
            [slot, then = std::move(then)]() mutable {
                if (*slot) then(std::move(**slot));
            });
    }

    // Requests not yet delivered (main thread).
    std::size_t Outstanding() const { return schedule_.size(); }
    // Runs on the worker before each piece of work: tests use it to upset thread timing.
    void SetWorkerHook(std::function<void()> hook);

private:
    explicit Courier(Engine::Engine& engine);
    struct Job {
        double due = 0;
        double delay = 0;
        std::uint64_t frame = 0;
        Work work;            // taken by the worker
        bool done = false;    // under the mutex
        std::string failure;  // under the mutex: what the work threw
    };
    struct Entry {
        std::shared_ptr<Job> job;
        Delivery delivery;  // main thread only
    };
    void EnsurePump();
    void Pump();
    void WorkerLoop();

    Engine::Engine& engine_;
    // Main thread only.
    std::multimap<std::pair<double, std::uint64_t>, Entry> schedule_;
    std::uint64_t nextSeq_ = 0;
    double longestDelay_ = 0;  // sets how far past now an entry may lie and still be due
    bool pumpPosted_ = false;
    std::size_t pumpSlot_ = 0;  // the one pump, kept by the main-thread queue
    // Shared with the worker.
    std::mutex mutex_;
    std::condition_variable signal_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::function<void()> hook_;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace Brindlo::Services
