/*
 * Schedules requests on the main thread and runs their work on one worker thread. Send puts each
 * request in schedule_ and, if it has work, its job in queue_ as well; the two sides share the job
 * and meet at its done flag. Pump, which posts itself again while anything is scheduled, collects
 * what is due, waits for its work and runs the deliveries. mutex_ guards the queue, the hook, the
 * stop flag and the job's result, and signal_ serves both waiting sides.
 */
#include "services/local/Courier.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/host/TimeTolerance.h"
#include "platform/engine/core/Engine.h"

namespace Brindlo::Services {

std::shared_ptr<Courier> Courier::Create(Engine::Engine& engine) {
    auto courier = std::shared_ptr<Courier>(new Courier(engine));
    // The slot holds a weak pointer, so the queue does not keep the courier alive.
    courier->pumpSlot_ = engine.MainThread().AddSlot([weak = std::weak_ptr<Courier>(courier)] {
        if (auto self = weak.lock()) self->Pump();
    });
    return courier;
}

// worker_ is declared last, so the mutex and the queue exist before the thread starts to use them.
Courier::Courier(Engine::Engine& engine) : engine_(engine), worker_([this] { WorkerLoop(); }) {}

Courier::~Courier() {
    engine_.MainThread().RemoveSlot(pumpSlot_);
    {
        std::lock_guard lock(mutex_);
        // The worker finishes the job in hand and then stops; jobs still queued are not run.
        stop_ = true;
    }
    signal_.notify_all();
    worker_.join();
}

void Courier::SetWorkerHook(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    hook_ = std::move(hook);
}

void Courier::Send(double delaySeconds, Work work, Delivery delivery) {
    if (!(delaySeconds > 0)) delaySeconds = 0;  // also NaN
    auto job = std::make_shared<Job>();
    const auto& clock = engine_.Time();
    job->delay = delaySeconds;
    job->due = clock.unscaledTime + delaySeconds;
    job->frame = clock.frameCount;
    longestDelay_ = std::max(longestDelay_, delaySeconds);
    const bool hasWork = static_cast<bool>(work);
    if (hasWork)
        job->work = std::move(work);
    else
        job->done = true;  // nothing for the worker; not yet shared with it
    // The sequence number breaks ties: two requests due at 5.0 are keyed (5.0, 3) and (5.0, 4) and
    // deliver in that order.
    schedule_.emplace(std::pair(job->due, nextSeq_++), Entry{job, std::move(delivery)});
    if (hasWork) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        signal_.notify_all();
    }
    EnsurePump();
}

void Courier::EnsurePump() {
    if (pumpPosted_) return;
    pumpPosted_ = true;
    engine_.MainThread().PostSlot(pumpSlot_);
}

void Courier::Pump() {
    // Cleared first, so a Send from a delivery can post the next pump.
    pumpPosted_ = false;
    const auto& clock = engine_.Time();
    // Due entries leave the schedule before any delivery runs, because a delivery may call Send
    // and change it.
    std::vector<Entry> due;
    // In due order: past the last time the longest wait's tolerance still reaches, nothing is due.
    const double horizon = clock.unscaledTime + Engine::Detail::DueTolerance(longestDelay_);
    for (auto it = schedule_.begin(); it != schedule_.end() && it->first.first <= horizon;) {
        const Job& job = *it->second.job;
        if (job.frame < clock.frameCount && Engine::Detail::IsDue(clock.unscaledTime, job.due, job.delay)) {
            due.push_back(std::move(it->second));
            it = schedule_.erase(it);
        } else {
            // Keep looking: a later entry with a longer delay can have a wider tolerance and be
            // due already.
            ++it;
        }
    }
    for (auto& entry : due) {
        std::string failure;
        {
            std::unique_lock lock(mutex_);
            // Work runs in the order sent, so this can also wait for earlier jobs that are due
            // later.
            signal_.wait(lock, [&] { return entry.job->done; });
            failure = entry.job->failure;
        }
        if (!failure.empty()) {
            Engine::Log::Error("service work failed: " + failure);
            continue;
        }
        if (!entry.delivery) continue;
        // One failing delivery must not swallow the others due in this frame.
        try {
            entry.delivery();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("service callback failed: ") + e.what());
        } catch (...) {
            Engine::Log::Error("service callback failed: unknown exception");
        }
    }
    if (!schedule_.empty()) EnsurePump();
}

void Courier::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        signal_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        auto job = std::move(queue_.front());
        queue_.pop_front();
        auto hook = hook_;
        Work work = std::move(job->work);
        lock.unlock();
        if (hook) hook();
        std::string failure;
        try {
            work();
        } catch (const std::exception& e) {
            failure = e.what();
            if (failure.empty()) failure = "exception";
        } catch (...) {
            failure = "unknown exception";
        }
        work = nullptr;  // what it captured goes here, before the main thread may read its results
        lock.lock();
        job->failure = std::move(failure);
        job->done = true;
        signal_.notify_all();
    }
}

}  // namespace Brindlo::Services
