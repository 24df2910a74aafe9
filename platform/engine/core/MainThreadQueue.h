#pragma once
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/core/Log.h"

namespace Brindlo::Engine {

// Work that other threads (service callbacks) hand to the main thread. Post is
// thread-safe; the frame loop drains the queue at its input step.
class MainThreadQueue {
public:
    void Post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        pending_.push_back({std::move(work), NoSlot});
    }

    // Work that is posted again and again (a pump): kept once, posted by its number, so
    // posting it costs no allocation. Main thread only; a removed slot's posts do nothing.
    using Slot = std::size_t;
    Slot AddSlot(std::function<void()> work) {
        slots_.push_back(std::move(work));
        return slots_.size() - 1;
    }
    void RemoveSlot(Slot slot) {
        // Its work may be the one running: it goes at the next drain, not now.
        retired_.push_back(std::move(slots_[slot]));
        slots_[slot] = nullptr;
    }
    void PostSlot(Slot slot) {
        std::lock_guard lock(mutex_);
        pending_.push_back({nullptr, slot});
    }

    // Runs what was posted before the call; work posted while draining waits a frame.
    void Drain() {
        retired_.clear();
        {
            std::lock_guard lock(mutex_);
            running_.swap(pending_);
        }
        for (auto& entry : running_) {
            if (entry.slot == NoSlot)
                Run(entry.work);
            else if (slots_[entry.slot])
                Run(slots_[entry.slot]);
        }
        running_.clear();
    }
    std::size_t PendingCount() const {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

private:
    // A failing callback is logged like a failing hook; the rest of the queue and the frame go on.
    static void Run(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread work failed: ") + e.what());
        } catch (...) {
            Log::Error("main-thread work failed: unknown exception");
        }
    }

    static constexpr Slot NoSlot = static_cast<Slot>(-1);
    struct Entry {
        std::function<void()> work;
        Slot slot;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> pending_;
    std::vector<Entry> running_;
    std::deque<std::function<void()>> slots_;  // main thread; a deque, so a slot added by a running one moves nothing
    std::vector<std::function<void()>> retired_;
};

}  // namespace Brindlo::Engine
